// The browser half of WebPage (linked with --js-library): the history entry that turns the
// back gesture into the back key, fullscreen on the first tap, and the page's pictures.
// Names the browser reads (options, history states, what the page looks up on window) are
// quoted: the closure step renames every other property.
mergeInto(LibraryManager.library, {
  $FarmPage: {
    backPresses: 0,
    fullscreenAsked: false,

    // One history entry of our own sits on top of the page's: the back gesture pops it (the
    // game hears the back key) and it is put back at once, so the next back works the same.
    // (Chrome may skip entries pushed without a user's gesture until the page is tapped; a
    // child taps before there is anywhere to go back to.)
    guardUp: function() {
      return history.state && history.state['farm'] === 'guard';
    },
    raiseGuard: function() {
      if (!FarmPage.guardUp()) history.pushState({'farm': 'guard'}, '');
    },

    onGesture: function() {
      if (FarmPage.fullscreenAsked) return;
      FarmPage.fullscreenAsked = true;
      var root = document.documentElement;
      var standalone = window.matchMedia && window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
      if (standalone || document.fullscreenElement || !root.requestFullscreen) return;
      root.requestFullscreen({'navigationUI': 'hide'}).then(function() {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function() {});  // refused (an iPhone, a desktop browser's setting): play in the page
    },
  },

  farm_page_start__deps: ['$FarmPage'],
  farm_page_start: function() {
    if (!history.state || !history.state['farm']) history.replaceState({'farm': 'base'}, '');
    FarmPage.raiseGuard();
    window.addEventListener('popstate', function() {
      if (FarmPage.guardUp()) return;
      FarmPage.backPresses++;
      FarmPage.raiseGuard();
    });
    ['pointerup', 'touchend', 'keydown'].forEach(function(type) {
      window.addEventListener(type, FarmPage.onGesture, true);
    });
  },

  farm_page_take_back_presses__deps: ['$FarmPage'],
  farm_page_take_back_presses: function() {
    var n = FarmPage.backPresses;
    FarmPage.backPresses = 0;
    return n;
  },

  // Quitting a web page is going back past our own entries. With nothing before the page
  // (opened from the home screen) the browser goes nowhere and the game simply stays.
  farm_page_leave: function() {
    history.go(-2);
  },

  farm_page_first_frame: function() {
    var ms = performance.now();
    document.body.classList.remove('loading');
    window['farmFirstFrameMs'] = ms;
    console.log('first frame ' + ms.toFixed(0) + ' ms');
    window.dispatchEvent(new Event('farm-first-frame'));
  },

  // A number the page's address gives (?name=N), or -1.
  farm_page_query_number: function(name) {
    var match = new RegExp('[?&]' + UTF8ToString(name) + '=([0-9.]+)(&|$)').exec(location.search);
    return match ? Number(match[1]) : -1;
  },

  farm_page_query_is: function(name, value) {
    return new URLSearchParams(location.search).get(UTF8ToString(name)) === UTF8ToString(value) ? 1 : 0;
  },
  // What the page does that a game at rest (asking for no animation frames) must hear of.
  farm_page_on_wake: function(callback, self) {
    var wake = function() {
      {{{ makeDynCall('vi', 'callback') }}}(self);
    };
    ['popstate', 'resize', 'orientationchange', 'pageshow', 'focus'].forEach(function(type) {
      window.addEventListener(type, wake);
    });
  },

  farm_page_show_notice: function(kind) {
    document.body.classList.add(UTF8ToString(kind));
  },
});
