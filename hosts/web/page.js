// The page's side of the game: its cards (loading, turn the phone, the question whether to
// leave, the closing card, an error) offered to the engine as window.minigamesPage, and the
// Module settings the game's script reads when it starts.
'use strict';

(function() {
  // Upright on a phone or tablet: the game needs the wide screen.
  var portrait = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  var element = function(id) { return document.getElementById(id); };
  var pendingAnswer = null;
  var started = false;

  var showTurnCard = function() { element('turn').hidden = !portrait.matches; };
  if (portrait.addEventListener) {
    portrait.addEventListener('change', showTurnCard);
  } else {
    portrait.addListener(showTurnCard);
  }
  showTurnCard();

  var closeQuestion = function() {
    element('leave').hidden = true;
    pendingAnswer = null;
  };
  var answer = function(leave) {
    var reply = pendingAnswer;
    closeQuestion();
    if (reply) reply(leave);
  };
  element('leave-yes').addEventListener('click', function() { answer(true); });
  element('leave-no').addEventListener('click', function() { answer(false); });
  element('play-again').addEventListener('click', function() { window.location.reload(); });

  window.minigamesPage = {
    portraitBlocked: function() { return portrait.matches; },
    askToLeave: function(title, question, reply) {
      element('leave-title').textContent = title;
      element('leave-question').textContent = question;
      pendingAnswer = reply;
      element('leave').hidden = false;
      element('leave-no').focus();
    },
    closeQuestion: closeQuestion,
    showClosed: function() {
      closeQuestion();
      element('canvas').hidden = true;
      element('closed').hidden = false;
      element('play-again').focus();
    },
    showError: function(text) {
      element('error-text').textContent = text;
      element('loading').hidden = true;
      element('error').hidden = false;
    },
    // Shown while the browser refuses the saves, gone once one is kept again.
    showSaveNotice: function(show) { element('save-notice').hidden = !show; },
    ready: function() {
      started = true;
      element('loading').hidden = true;
    },
  };

  // A package or script that cannot be fetched fails outside the game: say so instead of
  // loading for ever.
  window.addEventListener('error', function(event) {
    if (started) return;
    window.minigamesPage.showError('The game could not be loaded (' + (event.message || 'a file did not arrive') +
                                   '). Check the connection and reload the page.');
  });

  // The package download reports "Downloading data... (done/total)".
  var setStatus = function(text) {
    var progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (progress && Number(progress[2]) > 0) {
      // A compressed download may report more bytes than its announced size.
      element('loading-bar').style.width = Math.min(100, Math.round(100 * Number(progress[1]) / Number(progress[2]))) + '%';
    }
  };

  // What the game and its sound are doing, for tests and the browser's console.
  window.minigames = {
    state: function() { return JSON.parse(Module.UTF8ToString(Module._minigames_web_state())); },
    frames: function() { return JSON.parse(Module.UTF8ToString(Module._minigames_web_frames())); },
    pictures: function() {
      var p = Module.engineWebPictures;
      return p ? { decoded: p.decoded, failed: p.failed, waiting: p.queue.length + p.inFlight, uploads: p.uploads, uploadMs: p.uploadMs } : null;
    },
    saves: function() {
      var s = Module.engineWebSaves;
      return s ? { stored: s.stored, failures: s.failures, notice: !element('save-notice').hidden } : null;
    },
    audio: function() { return Module.engineWebAudio ? Module.engineWebAudio.report() : null; },
  };

  // The pictures for this screen: the 2x package when the page has at least 1.5 times the
  // design screen (480 x 320) in device pixels along both sides, whichever way the phone is
  // held; the 1x package otherwise. Only the chosen package is downloaded.
  var kDesignLong = 480, kDesignShort = 320, kHighDensityFrom = 1.5;
  var ratio = window.devicePixelRatio || 1;
  var deviceW = Math.round(window.innerWidth * ratio), deviceH = Math.round(window.innerHeight * ratio);
  var pictureDensity = Math.max(deviceW, deviceH) >= kHighDensityFrom * kDesignLong &&
      Math.min(deviceW, deviceH) >= kHighDensityFrom * kDesignShort ? 2 : 1;
  window.minigamesPage.pictureDensity = pictureDensity;

  // The service worker keeps this build's files for offline play, with this screen's package
  // (only where the browser allows service workers: https, or this machine's own address).
  window.minigames.offline = null;
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.minigames.offline = navigator.serviceWorker.register('sw.js?pictures=' + pictureDensity).then(function(registration) {
      return registration;
    }, function(error) {
      console.warn('minigames: no offline play: ' + error);
      return null;
    });
  }

  window.Module = {
    canvas: element('canvas'),
    setStatus: setStatus,
    onAbort: function(what) {
      window.minigamesPage.showError('The game stopped with an error (' + what + '). Reload the page to play again.');
    },
  };

  // The package's script, then the game's, run in this order.
  [pictureDensity === 2 ? 'minigames-2x-data.js' : 'minigames-data.js', 'minigames.js'].forEach(function(src) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;
    script.onerror = function() {
      window.minigamesPage.showError('The game could not be loaded (' + src + ' did not arrive). ' +
                                     'Check the connection and reload the page.');
    };
    document.body.appendChild(script);
  });
})();
