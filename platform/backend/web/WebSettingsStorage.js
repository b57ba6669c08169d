// The browser half of WebSettingsStorage (linked with --js-library): the settings text in the
// page's local storage. A browser that refuses local storage (a private window, a setting)
// throws on any use of it, and the game then keeps its settings for the visit only.
mergeInto(LibraryManager.library, {
  // 1: kept text there, 0: nothing kept yet, -1: local storage refused.
  farm_settings_status: function() {
    try {
      return window.localStorage.getItem('farm-minigames/settings') === null ? 0 : 1;
    } catch (e) {
      return -1;
    }
  },

  farm_settings_read__deps: ['$stringToNewUTF8'],
  farm_settings_read: function() {
    try {
      var text = window.localStorage.getItem('farm-minigames/settings');
      return text === null ? 0 : stringToNewUTF8(text);
    } catch (e) {
      return 0;
    }
  },

  // One call replaces the kept text whole, or (storage full, refused) leaves it as it was.
  farm_settings_write: function(text) {
    try {
      window.localStorage.setItem('farm-minigames/settings', UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
