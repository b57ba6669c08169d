// The browser half of WebAudioOutput (linked with --js-library): one AudioContext, the clips
// as AudioBuffers, and a gain node per voice group so that a Stop cuts the whole group. The
// music is one looping buffer at a time through a fade of its own, the music's volume and a
// duck that steps it back (-6 dB) while an effect sounds.
// Names the browser reads (options, history states, what the page looks up on window) are
// quoted: the closure step renames every other property.
mergeInto(LibraryManager.library, {
  $FarmAudio: {
    context: null,
    master: null,
    clips: [],
    groups: {},  // source id -> the set of its sounding voices
    muted: false,
    waking: false,
    loop: null,       // the music asked for: {clip, volume, fade}
    loopVoice: null,  // the music sounding: {source, gain}
    musicBus: null,   // the music's volume
    musicDuck: null,  // stepped back under effects
    duckUntil: 0,

    // Browsers start audio only from the gestures that count as a user's (a touch ending, a
    // click, a key), so the context is made at the first of them; every later one wakes it
    // again, because a phone may suspend it on its own (a call, another app's sound).
    wake: function() {
      var a = FarmAudio;
      if (!a.context) a.open();
      if (!a.context || a.muted || a.waking || a.context.state === 'running' || a.context.state === 'closed') return;
      a.waking = true;
      var done = function() {
        a.waking = false;
        a.startLoop();
      };
      a.context.resume().then(done, done);
    },

    open: function() {
      var Context = window.AudioContext || window['webkitAudioContext'];
      if (!Context) return;  // no Web Audio: the games play silently
      try {
        FarmAudio.context = new Context({'latencyHint': 'interactive'});
      } catch (e) {
        return;
      }
      Module['audioContext'] = FarmAudio.context;  // for the browser test, which listens for its state
      FarmAudio.master = FarmAudio.context.createGain();
      FarmAudio.master.gain.value = FarmAudio.muted ? 0 : 1;
      FarmAudio.master.connect(FarmAudio.context.destination);
      FarmAudio.musicBus = FarmAudio.context.createGain();
      FarmAudio.musicDuck = FarmAudio.context.createGain();
      FarmAudio.musicBus.connect(FarmAudio.musicDuck);
      FarmAudio.musicDuck.connect(FarmAudio.master);
    },

    // The music asked for starts once the audio is awake (the first tap wakes it).
    startLoop: function() {
      var a = FarmAudio;
      if (!a.loop || a.loopVoice || !a.audible() || !a.clips[a.loop.clip]) return;
      var now = a.context.currentTime;
      a.musicBus.gain.setTargetAtTime(a.loop.volume, now, 0.02);
      var source = a.context.createBufferSource();
      source.buffer = a.clips[a.loop.clip];
      source['loop'] = true;
      var gain = a.context.createGain();
      gain.gain.setValueAtTime(0, now);
      gain.gain.linearRampToValueAtTime(1, now + Math.max(a.loop.fade, 0.01));
      source.connect(gain);
      gain.connect(a.musicBus);
      source.start();
      a.loopVoice = {source: source, gain: gain};
    },

    fadeOutLoop: function(fade) {
      var a = FarmAudio, voice = a.loopVoice;
      if (!voice) return;
      a.loopVoice = null;
      var now = a.context.currentTime, end = now + Math.max(fade, 0.01);
      voice.gain.gain.cancelScheduledValues(now);
      voice.gain.gain.setValueAtTime(voice.gain.gain.value, now);
      voice.gain.gain.linearRampToValueAtTime(0, end);
      voice.source.onended = function() {
        voice.gain.disconnect();
      };
      voice.source.stop(end + 0.05);
    },

    // While effects sound the music steps back, and comes back softly after the last one.
    duck: function(seconds) {
      var a = FarmAudio;
      if (!a.musicDuck) return;
      var now = a.context.currentTime, level = a.musicDuck.gain;
      a.duckUntil = Math.max(a.duckUntil, now + seconds);
      level.cancelScheduledValues(now);
      level.setValueAtTime(level.value, now);
      level.setTargetAtTime(0.5, now, 0.02);
      level.setTargetAtTime(1, a.duckUntil, 0.13);
    },

    // Sounds of the tap that wakes the audio start as soon as it is awake.
    audible: function() {
      var a = FarmAudio;
      return a.context && !a.muted && (a.context.state === 'running' || a.waking);
    },

    voicesOf: function(source) {
      var groups = FarmAudio.groups;
      return groups[source] || (groups[source] = new Set());
    },
  },

  farm_audio_init__deps: ['$FarmAudio'],
  farm_audio_init: function() {
    ['mousedown', 'pointerup', 'touchend', 'keydown'].forEach(function(type) {
      window.addEventListener(type, FarmAudio.wake, true);
    });
  },

  farm_audio_add_clip__deps: ['$FarmAudio'],
  farm_audio_add_clip: function(samples, count, sampleRate) {
    if (count <= 0 || typeof AudioBuffer === 'undefined') return -1;
    var buffer;
    try {
      buffer = new AudioBuffer({'numberOfChannels': 1, 'length': count, 'sampleRate': sampleRate});
    } catch (e) {
      return -1;  // an old browser: no sound rather than no game
    }
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    FarmAudio.clips.push(buffer);
    return FarmAudio.clips.length - 1;
  },

  farm_audio_play__deps: ['$FarmAudio'],
  farm_audio_play: function(clip, source, volume) {
    var a = FarmAudio;
    if (!a.audible() || !a.clips[clip]) return;
    var voice = a.context.createBufferSource();
    voice.buffer = a.clips[clip];
    a.duck(voice.buffer.duration);
    var gain = a.context.createGain();
    gain.gain.value = volume;
    voice.connect(gain);
    gain.connect(a.master);
    var voices = a.voicesOf(source);
    voices.add(voice);
    voice.onended = function() {
      voices.delete(voice);
      gain.disconnect();
    };
    voice.start();
  },

  farm_audio_stop__deps: ['$FarmAudio'],
  farm_audio_stop: function(source) {
    var voices = FarmAudio.groups[source];
    if (!voices) return;
    voices.forEach(function(voice) {
      voice.stop();
    });
    voices.clear();
  },

  farm_audio_play_loop__deps: ['$FarmAudio'],
  farm_audio_play_loop: function(clip, volume, fadeSeconds) {
    var a = FarmAudio;
    if (a.loop && a.loop.clip === clip) {
      a.loop.volume = volume;
      if (a.musicBus) a.musicBus.gain.setTargetAtTime(volume, a.context.currentTime, 0.02);
      return;
    }
    if (a.context) a.fadeOutLoop(fadeSeconds);
    a.loop = {clip: clip, volume: volume, fade: fadeSeconds};
    a.startLoop();
  },

  farm_audio_stop_loop__deps: ['$FarmAudio'],
  farm_audio_stop_loop: function(fadeSeconds) {
    var a = FarmAudio;
    a.loop = null;
    if (a.context) a.fadeOutLoop(fadeSeconds);
  },

  farm_audio_set_loop_volume__deps: ['$FarmAudio'],
  farm_audio_set_loop_volume: function(volume) {
    var a = FarmAudio;
    if (a.loop) a.loop.volume = volume;
    if (a.musicBus) a.musicBus.gain.setTargetAtTime(volume, a.context.currentTime, 0.02);
  },

  farm_audio_set_muted__deps: ['$FarmAudio'],
  farm_audio_set_muted: function(muted) {
    var a = FarmAudio;
    a.muted = !!muted;
    if (!a.context) return;
    // A suspended context also stops the sound hardware, which saves a phone's battery.
    if (a.muted) {
      a.master.gain.value = 0;
      a.context.suspend().catch(function() {});
    } else {
      a.master.gain.value = 1;
      a.wake();
    }
  },
});
