// The browser's side of the web backend, linked in as an Emscripten JS library: the canvas's
// place on the page, the history entry that turns the browser's back navigation into the back
// key, the language, new tabs, the save directory in IndexedDB, the page's own cards and
// dialog, and Web Audio. The C++ side (canvas.cpp, audio.cpp, platform_services.cpp) calls the
// engine_web_* functions; answers come back through the exported engine_web_* C functions.

mergeInto(LibraryManager.library, {
  // The page may offer its own cards and dialog (window.minigamesPage); a bare page gets the
  // browser's plain ones.
  $engineWebPage: function() {
    return (typeof window !== 'undefined' && window['minigamesPage']) || null;
  },

  engine_web_canvas_rect: function(selector, out) {
    var canvas = document.querySelector(UTF8ToString(selector));
    var rect = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0, width: 0, height: 0 };
    var at = out >> 3;
    HEAPF64[at] = rect.left;
    HEAPF64[at + 1] = rect.top;
    HEAPF64[at + 2] = rect.width;
    HEAPF64[at + 3] = rect.height;
  },

  // The browser gave the canvas's GL context back: every GL object is gone, including the
  // buffers Emscripten streams vertex arrays through and the extensions it had enabled.
  engine_web_gl_restored__deps: ['$GL'],
  engine_web_gl_restored: function() {
    var context = GL.currentContext;
    if (!context) return;
    GL.generateTempBuffers(false, context);
    GL.currArrayBuffer = 0;
    GL.currElementArrayBuffer = 0;
    context.initExtensionsDone = false;
    GL.initExtensions(context);
  },

  engine_web_portrait_blocked__deps: ['$engineWebPage'],
  engine_web_portrait_blocked: function() {
    var page = engineWebPage();
    return page && page['portraitBlocked'] && page['portraitBlocked']() ? 1 : 0;
  },

  // ---- The browser's back navigation as the back key ----------------------------------------
  // The page keeps one entry of its own on top of the history; going back pops it, and the page
  // puts it back at once and reports a back key. Chromium skips entries made without a user
  // gesture, so one more is laid at the first touch, click or key.
  $engineWebHistory: { installed: false, active: false, gestured: false },
  engine_web_history_guard__deps: ['$engineWebHistory'],
  engine_web_history_guard: function() {
    var h = engineWebHistory;
    var guard = { 'minigames': 'back-guard' };
    h.active = true;
    if (h.installed) return;
    h.installed = true;
    if (!history.state || history.state['minigames'] !== 'back-guard') history.pushState(guard, '');
    window.addEventListener('popstate', function() {
      if (!h.active) return;
      history.pushState(guard, '');
      Module['_engine_web_back_pressed']();
    });
    var gesture = function() {
      if (h.gestured) return;
      h.gestured = true;
      if (h.active) history.pushState(guard, '');
      ['touchend', 'mousedown', 'keydown'].forEach(function(type) {
        document.removeEventListener(type, gesture, true);
      });
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function(type) {
      document.addEventListener(type, gesture, true);
    });
  },
  // After the game ended the back navigation leaves the page as usual.
  engine_web_history_release__deps: ['$engineWebHistory'],
  engine_web_history_release: function() { engineWebHistory.active = false; },

  // ---- Language and pages ------------------------------------------------------------------
  engine_web_language: function(out, size) {
    stringToUTF8(String(navigator.language || ''), out, size);
  },
  // Only http(s) addresses reach here (checked in C++). With noopener the browser gives no
  // handle back, so a blocked tab cannot be told from an opened one.
  engine_web_open_url: function(url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  },

  // ---- The save directory in IndexedDB -----------------------------------------------------
  // One write to IndexedDB at a time; a save during a write asks for one more write after it.
  // The storage layer keeps its database connection open; the browser closes it when the
  // site's storage is cleared, and every later write on it fails. A failed write therefore
  // forgets the connection, opens the database again and writes once more; a save that still
  // cannot be kept is said on the page (and the notice goes once a save is kept again).
  $engineWebSaves: { mounted: false, busy: false, again: false, path: '', failures: 0, stored: 0 },
  $engineWebSaves__deps: ['$engineWebPage'],
  engine_web_saves_mount__deps: ['$engineWebSaves', '$FS', '$IDBFS'],
  engine_web_saves_mount: function(dir) {
    var path = UTF8ToString(dir).replace(/\/+$/, '');
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      err('engine: cannot mount the browser storage at ' + path + ': ' + e);
      Module['_engine_web_saves_mounted'](0);
      return;
    }
    engineWebSaves.mounted = true;
    engineWebSaves.path = path;
    Module['engineWebSaves'] = engineWebSaves;
    FS.syncfs(true, function(error) {
      if (error) err('engine: cannot read the saved files from the browser storage: ' + error);
      Module['_engine_web_saves_mounted'](error ? 0 : 1);
    });
  },
  engine_web_saves_store__deps: ['$engineWebSaves', '$FS', '$IDBFS', '$engineWebPage'],
  engine_web_saves_store: function() {
    var s = engineWebSaves;
    if (!s.mounted) return;
    if (s.busy) {
      s.again = true;
      return;
    }
    s.busy = true;
    var page = engineWebPage();
    // Forgets the kept connection, closed or not, so the next write opens the database anew.
    var reopen = function() {
      var db = IDBFS.dbs[s.path];
      delete IDBFS.dbs[s.path];
      try {
        if (db) db.close();
      } catch (e) {
        // already closed
      }
    };
    var write = function(retried) {
      FS.syncfs(false, function(error) {
        if (error && !retried) {
          err('engine: the browser storage refused the saved files (' + error + '); opening it again');
          reopen();
          write(true);
          return;
        }
        if (error) {
          s.failures++;
          err('engine: cannot keep the saved files in the browser storage: ' + error);
          if (page && page['showSaveNotice']) page['showSaveNotice'](true);
        } else {
          s.stored++;
          if (page && page['showSaveNotice']) page['showSaveNotice'](false);
        }
        if (s.again) {
          s.again = false;
          write(false);
          return;
        }
        s.busy = false;
        Module['_engine_web_saves_stored']();
      });
    };
    write(false);
  },
  engine_web_saves_busy__deps: ['$engineWebSaves'],
  engine_web_saves_busy: function() { return engineWebSaves.busy ? 1 : 0; },

  // ---- The page's cards and dialog ---------------------------------------------------------
  engine_web_page_ask__deps: ['$engineWebPage'],
  engine_web_page_ask: function(title, question) {
    var t = UTF8ToString(title);
    var q = UTF8ToString(question);
    var answer = function(leave) { Module['_engine_web_leave_answered'](leave ? 1 : 0); };
    var page = engineWebPage();
    if (page && page['askToLeave']) {
      page['askToLeave'](t, q, answer);
    } else {
      setTimeout(function() { answer(window.confirm(t + '\n\n' + q)); }, 0);
    }
  },
  engine_web_page_close_question__deps: ['$engineWebPage'],
  engine_web_page_close_question: function() {
    var page = engineWebPage();
    if (page && page['closeQuestion']) page['closeQuestion']();
  },
  engine_web_page_closed__deps: ['$engineWebPage'],
  engine_web_page_closed: function() {
    var page = engineWebPage();
    if (page && page['showClosed']) {
      page['showClosed']();
    } else {
      document.body.textContent = 'The game has ended. Reload the page to play again.';
    }
  },
  engine_web_page_error__deps: ['$engineWebPage'],
  engine_web_page_error: function(text) {
    var t = UTF8ToString(text);
    var page = engineWebPage();
    if (page && page['showError']) {
      page['showError'](t);
    } else {
      document.body.textContent = t;
    }
  },
  engine_web_page_ready__deps: ['$engineWebPage'],
  engine_web_page_ready: function() {
    var page = engineWebPage();
    if (page && page['ready']) page['ready']();
  },

  // ---- Pictures through the browser's image decoder ----------------------------------------
  // createImageBitmap decodes a PNG away from the page's thread. Prefetched pictures decode a
  // few at a time, in the order asked, while their decoded bytes fit the budget; each becomes
  // an ImageBitmap by handle, uploaded to a texture as it is (straight alpha, no colour change).
  $engineWebPictures__deps: ['$FS'],
  $engineWebPictures: {
    byPath: null,  // Maps, made on first use: a library object holds only plain values
    byHandle: null,
    next: 1,
    queue: [],
    inFlight: 0,
    parallel: 4,
    bytes: 0,
    budget: 96 * 1024 * 1024,
    decoded: 0,
    failed: 0,
    uploads: 0,
    uploadMs: 0,  // the page's time spent uploading them
    init: function() {
      if (this.byPath) return;
      this.byPath = new Map();
      this.byHandle = new Map();
    },
    pump: function() {
      var self = this;
      while (this.inFlight < this.parallel && this.queue.length > 0) {
        var path = this.queue.shift();
        if (this.byPath.has(path) || this.bytes >= this.budget) continue;
        var bytes;
        try {
          bytes = FS.readFile(path);
        } catch (e) {
          continue;  // a missing file fails where the game loads it
        }
        this.inFlight++;
        this.decode(path, bytes).then(function() {
          self.inFlight--;
          self.pump();
        });
      }
    },
    decode: function(path, bytes) {
      var self = this;
      var options = { premultiplyAlpha: 'none', colorSpaceConversion: 'none', imageOrientation: 'none' };
      return createImageBitmap(new Blob([bytes], { type: 'image/png' }), options).then(function(bitmap) {
        if (self.byPath.has(path)) {
          bitmap.close();
          return;
        }
        var handle = self.next++;
        var picture = { handle: handle, bitmap: bitmap, width: bitmap.width, height: bitmap.height };
        self.byPath.set(path, picture);
        self.byHandle.set(handle, picture);
        self.bytes += bitmap.width * bitmap.height * 4;
        self.decoded++;
      }, function() {
        self.failed++;  // the engine's own decoder tries it, and says what is wrong
      });
    },
  },

  engine_web_pictures_available: function() {
    return typeof createImageBitmap === 'function' && typeof Blob === 'function' ? 1 : 0;
  },
  engine_web_pictures_prefetch__deps: ['$engineWebPictures'],
  engine_web_pictures_prefetch: function(list) {
    var p = engineWebPictures;
    p.init();
    p.queue = UTF8ToString(list).split('\n').filter(function(path) { return path.length > 0; });
    p.pump();
    Module['engineWebPictures'] = p;
  },
  engine_web_picture_find__deps: ['$engineWebPictures'],
  engine_web_picture_find: function(path, size) {
    var p = engineWebPictures;
    if (!p.byPath) return 0;
    var picture = p.byPath.get(UTF8ToString(path));
    if (!picture) return 0;
    HEAP32[size >> 2] = picture.width;
    HEAP32[(size >> 2) + 1] = picture.height;
    return picture.handle;
  },
  engine_web_picture_upload__deps: ['$engineWebPictures', '$GL'],
  engine_web_picture_upload: function(handle) {
    var picture = engineWebPictures.byHandle ? engineWebPictures.byHandle.get(handle) : null;
    var gl = GLctx;
    if (!picture || !gl) return 0;
    var began = performance.now();
    try {
      gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, picture.bitmap);
    } catch (e) {
      err('engine: cannot upload a decoded picture: ' + e);
      return 0;
    }
    engineWebPictures.uploads++;
    engineWebPictures.uploadMs += performance.now() - began;
    return 1;
  },

  // ---- Web Audio ---------------------------------------------------------------------------
  // Decoded sounds are AudioBuffers by id. Every effect instance is one buffer source with its
  // own gain (the effects volume when it started) under the effects bus; the music is one source
  // under the music gain. A source cannot pause: pausing remembers the position and stops it,
  // resuming starts a new source there. The analyser on the way out lets a test hear the page.
  $engineWebAudio: {
    ctx: null,
    master: null,
    effects: null,
    music: null,
    analyser: null,
    buffers: null,  // Maps, made by engine_web_audio_init: a library object holds only plain values
    pending: null,  // ids of sounds still decoding -> true
    nextBuffer: 1,
    instances: null,
    track: null,
    unlocked: false,
    hidden: false,
    // Seconds into the buffer that a playing (or paused) voice has reached.
    position: function(voice) {
      if (voice.paused || !voice.buffer) return voice.offset;
      var duration = voice.buffer.duration;
      var at = voice.offset + (this.ctx.currentTime - voice.startedAt);
      if (voice.loop) return duration > 0 ? at % duration : 0;
      return Math.min(at, duration);
    },
    start: function(voice, output, onEnded) {
      voice.paused = false;
      voice.output = output;
      voice.onEnded = onEnded;
      if (!voice.buffer) return;  // still decoding: it starts once decoded (decoded())
      var source = this.ctx.createBufferSource();
      source.buffer = voice.buffer;
      source.loop = voice.loop;
      source.connect(output);
      source.onended = function() {
        if (voice.source === source && !voice.paused) onEnded();
      };
      voice.source = source;
      voice.paused = false;
      voice.startedAt = this.ctx.currentTime;
      source.start(0, voice.offset);
    },
    silence: function(voice) {
      var source = voice.source;
      voice.source = null;
      if (!source) return;
      source.onended = null;
      try {
        source.stop();
      } catch (e) {
        // never started or already stopped
      }
      source.disconnect();
    },
    startEffect: function(handle, voice) {
      var self = this;
      this.start(voice, voice.gain, function() { self.dropEffect(handle); });
    },
    dropEffect: function(handle) {
      var voice = this.instances.get(handle);
      if (!voice) return;
      this.silence(voice);
      voice.gain.disconnect();
      this.instances.delete(handle);
    },
    pause: function(voice) {
      if (voice.paused) return;
      if (!voice.buffer) {
        voice.paused = true;
        return;
      }
      voice.offset = this.position(voice);
      this.silence(voice);
      voice.paused = true;
    },
    // A sound finished decoding: the voices waiting for it start, except a one-shot effect
    // asked for so long ago that it would sound out of place.
    decoded: function(id, buffer) {
      var self = this;
      if (!this.pending.has(id)) return;  // released meanwhile
      this.pending.delete(id);
      this.buffers.set(id, buffer);
      var now = this.ctx.currentTime;
      Array.from(this.instances.keys()).forEach(function(handle) {
        var voice = self.instances.get(handle);
        if (voice.bufferId !== id || voice.buffer) return;
        voice.buffer = buffer;
        if (voice.paused) return;
        if (!voice.loop && now - voice.askedAt > self.lateEffectSeconds) {
          self.dropEffect(handle);
          return;
        }
        self.start(voice, voice.output, voice.onEnded);
      });
      var track = this.track;
      if (track && track.bufferId === id && !track.buffer) {
        track.buffer = buffer;
        if (!track.paused) this.start(track, track.output, track.onEnded);
      }
    },
    lateEffectSeconds: 0.25,
    unlock: function() {
      this.unlocked = true;
      if (!this.hidden && this.ctx.state !== 'running') this.ctx.resume();
    },
    // What the page plays, for tests and for a look from the browser's console.
    report: function() {
      var level = 0;
      if (this.analyser) {
        var samples = new Float32Array(this.analyser.fftSize);
        this.analyser.getFloatTimeDomainData(samples);
        var sum = 0;
        for (var i = 0; i < samples.length; ++i) sum += samples[i] * samples[i];
        level = Math.sqrt(sum / samples.length);
      }
      var track = this.track;
      return {
        'context': this.ctx ? this.ctx.state : 'none',
        'unlocked': this.unlocked,
        'effects': this.instances ? this.instances.size : 0,
        'music': !!(track && track.buffer && !track.paused && !track.ended),
        'decoding': this.pending ? this.pending.size : 0,
        'level': level,
      };
    },
  },

  engine_web_audio_init__deps: ['$engineWebAudio'],
  engine_web_audio_init: function() {
    var a = engineWebAudio;
    if (a.ctx) return 1;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      a.ctx = new Context();
    } catch (e) {
      err('engine: no Web Audio: ' + e);
      return 0;
    }
    a.buffers = new Map();
    a.pending = new Map();
    a.instances = new Map();
    a.master = a.ctx.createGain();
    a.analyser = a.ctx.createAnalyser();
    a.analyser.fftSize = 2048;
    a.master.connect(a.analyser);
    a.analyser.connect(a.ctx.destination);
    a.effects = a.ctx.createGain();
    a.effects.connect(a.master);
    a.music = a.ctx.createGain();
    a.music.connect(a.master);
    var types = ['touchstart', 'touchend', 'mousedown', 'keydown'];
    var gesture = function() {
      a.unlock();
      if (a.ctx.state === 'running') {
        types.forEach(function(type) { document.removeEventListener(type, gesture, true); });
      }
    };
    types.forEach(function(type) { document.addEventListener(type, gesture, true); });
    Module['engineWebAudio'] = a;
    return 1;
  },

  // An OGG Vorbis file's bytes, decoded by the browser (decodeAudioData) away from the page's
  // thread. The id is usable at once: what plays it before the sound is decoded starts once it
  // is. A browser that cannot decode it hands it back to the engine, whose decoder worker
  // decodes it (engine_web_audio_decode_failed, then engine_web_audio_fill with the same id).
  engine_web_audio_decode__deps: ['$engineWebAudio'],
  engine_web_audio_decode: function(bytes, size) {
    var a = engineWebAudio;
    var id = a.nextBuffer++;
    a.pending.set(id, true);
    var copy = HEAPU8.slice(bytes, bytes + size).buffer;
    var handedBack = false;  // a browser may say so twice, through the callback and the promise
    var failed = function(error) {
      if (handedBack || !a.pending.has(id)) return;
      handedBack = true;
      Module['_engine_web_audio_decode_failed'](id);
    };
    try {
      var promise = a.ctx.decodeAudioData(copy, function(buffer) { a.decoded(id, buffer); }, failed);
      if (promise && promise.catch) promise.catch(failed);
    } catch (e) {
      setTimeout(failed, 0);
    }
    return id;
  },
  // PCM the engine's worker decoded for a sound the browser could not: the waiting voices start.
  engine_web_audio_fill__deps: ['$engineWebAudio', 'engine_web_audio_buffer'],
  engine_web_audio_fill: function(id, pcm, frames, channels, rate) {
    var a = engineWebAudio;
    if (!a.pending.has(id)) return 0;
    if (frames <= 0 || channels <= 0) {  // it cannot be decoded at all: its voices stay silent
      a.pending.delete(id);
      return 0;
    }
    var made = _engine_web_audio_buffer(pcm, frames, channels, rate);
    var buffer = made ? a.buffers.get(made) : null;
    a.buffers.delete(made);
    if (!buffer) {
      a.pending.delete(id);
      return 0;
    }
    a.decoded(id, buffer);
    return 1;
  },

  // Interleaved 16-bit PCM into a new AudioBuffer; its id, or 0 when the browser refused it.
  engine_web_audio_buffer__deps: ['$engineWebAudio'],
  engine_web_audio_buffer: function(pcm, frames, channels, rate) {
    var a = engineWebAudio;
    var buffer;
    try {
      buffer = a.ctx.createBuffer(channels, frames, rate);
    } catch (e) {
      err('engine: the browser cannot hold a sound of ' + channels + ' channels at ' + rate + ' Hz: ' + e);
      return 0;
    }
    var first = pcm >> 1;
    for (var c = 0; c < channels; ++c) {
      var data = buffer.getChannelData(c);
      for (var i = 0, at = first + c; i < frames; ++i, at += channels) data[i] = HEAP16[at] / 32768;
    }
    var id = a.nextBuffer++;
    a.buffers.set(id, buffer);
    return id;
  },
  // Forgets a buffer; nothing plays it any more afterwards.
  engine_web_audio_release__deps: ['$engineWebAudio'],
  engine_web_audio_release: function(id) {
    var a = engineWebAudio;
    a.pending.delete(id);
    Array.from(a.instances.keys()).forEach(function(handle) {
      if (a.instances.get(handle).bufferId === id) a.dropEffect(handle);
    });
    if (a.track && a.track.bufferId === id) {
      a.silence(a.track);
      a.track = null;
    }
    a.buffers.delete(id);
  },

  engine_web_audio_play__deps: ['$engineWebAudio'],
  engine_web_audio_play: function(handle, id, loop, volume) {
    var a = engineWebAudio;
    var buffer = a.buffers.get(id) || null;
    // An effect asked for before the first touch would only sound late, all at once.
    if ((!buffer && !a.pending.has(id)) || (!a.unlocked && !loop)) return 0;
    var gain = a.ctx.createGain();
    gain.gain.value = volume;
    gain.connect(a.effects);
    var voice = { buffer: buffer, bufferId: id, loop: !!loop, gain: gain, offset: 0, paused: false, source: null,
                  startedAt: 0, askedAt: a.ctx.currentTime };
    a.instances.set(handle, voice);
    a.startEffect(handle, voice);
    return 1;
  },
  engine_web_audio_stop__deps: ['$engineWebAudio'],
  engine_web_audio_stop: function(handle) { engineWebAudio.dropEffect(handle); },
  engine_web_audio_pause__deps: ['$engineWebAudio'],
  engine_web_audio_pause: function(handle) {
    var voice = engineWebAudio.instances.get(handle);
    if (voice) engineWebAudio.pause(voice);
  },
  engine_web_audio_resume__deps: ['$engineWebAudio'],
  engine_web_audio_resume: function(handle) {
    var a = engineWebAudio;
    var voice = a.instances.get(handle);
    if (!voice || !voice.paused) return;
    if (voice.buffer && !voice.loop && voice.offset >= voice.buffer.duration) {
      a.dropEffect(handle);
      return;
    }
    a.startEffect(handle, voice);
  },
  engine_web_audio_is_playing__deps: ['$engineWebAudio'],
  engine_web_audio_is_playing: function(handle) {
    var voice = engineWebAudio.instances.get(handle);
    return voice && !voice.paused ? 1 : 0;
  },
  engine_web_audio_stop_all__deps: ['$engineWebAudio'],
  engine_web_audio_stop_all: function() {
    var a = engineWebAudio;
    Array.from(a.instances.keys()).forEach(function(handle) { a.dropEffect(handle); });
  },
  engine_web_audio_pause_all__deps: ['$engineWebAudio'],
  engine_web_audio_pause_all: function() {
    var a = engineWebAudio;
    a.instances.forEach(function(voice) { a.pause(voice); });
  },
  engine_web_audio_resume_all__deps: ['$engineWebAudio', 'engine_web_audio_resume'],
  engine_web_audio_resume_all: function() {
    Array.from(engineWebAudio.instances.keys()).forEach(function(handle) { _engine_web_audio_resume(handle); });
  },

  // The one music track. Started before the first touch it waits, silent, and begins then.
  engine_web_audio_music_play__deps: ['$engineWebAudio'],
  engine_web_audio_music_play: function(id, loop, volume) {
    var a = engineWebAudio;
    var buffer = a.buffers.get(id) || null;
    if (a.track) a.silence(a.track);
    a.track = null;
    if (!buffer && !a.pending.has(id)) return 0;
    var track = { buffer: buffer, bufferId: id, loop: !!loop, offset: 0, paused: false, ended: false, source: null,
                  startedAt: 0 };
    a.track = track;
    a.music.gain.value = volume;
    a.start(track, a.music, function() { track.ended = true; });
    return 1;
  },
  engine_web_audio_music_stop__deps: ['$engineWebAudio'],
  engine_web_audio_music_stop: function() {
    var a = engineWebAudio;
    if (a.track) a.silence(a.track);
    a.track = null;
  },
  engine_web_audio_music_pause__deps: ['$engineWebAudio'],
  engine_web_audio_music_pause: function() {
    var a = engineWebAudio;
    if (a.track && !a.track.ended) a.pause(a.track);
  },
  engine_web_audio_music_resume__deps: ['$engineWebAudio'],
  engine_web_audio_music_resume: function() {
    var a = engineWebAudio;
    var track = a.track;
    if (!track || !track.paused || track.ended) return;
    a.start(track, a.music, function() { track.ended = true; });
  },
  engine_web_audio_music_playing__deps: ['$engineWebAudio'],
  engine_web_audio_music_playing: function() {
    var track = engineWebAudio.track;
    return track && !track.paused && !track.ended ? 1 : 0;
  },
  engine_web_audio_music_volume__deps: ['$engineWebAudio'],
  engine_web_audio_music_volume: function(volume) {
    if (engineWebAudio.music) engineWebAudio.music.gain.value = volume;
  },
  // A hidden page makes no sound; it picks up where it was when it shows again.
  engine_web_audio_set_hidden__deps: ['$engineWebAudio'],
  engine_web_audio_set_hidden: function(hidden) {
    var a = engineWebAudio;
    a.hidden = !!hidden;
    if (!a.ctx) return;
    if (a.hidden) {
      a.ctx.suspend();
    } else if (a.unlocked) {
      a.ctx.resume();
    }
  },
});
