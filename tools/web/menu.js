// The page's own menu, above the picture: today's room, going on from the furthest room, room
// packs (the two the game ships, or one of the player's own through a file picker), and Share
// for the day's result line. Each asks the game on its title, through the game's own functions;
// on any other screen the buttons wait, greyed, until the title shows again.
(function () {
  'use strict';
  var TITLE = 0; // the game's state while its title shows
  var KEY_CONTINUE = 22, KEY_DAILY = 23; // the desktop's C and D (platform/Buttons.h)
  var PACK_MOST = 256 * 1024; // the game reads no larger pack

  var style = document.createElement('style');
  style.textContent = [
    '#menu { flex: none; display: flex; flex-wrap: wrap; justify-content: center; gap: 4px 6px;',
    '  padding: 4px 6px; }',
    '#menu button { min-height: 32px; padding: 4px 10px; border: 1px solid #b39ddb;',
    '  border-radius: 6px; background: #1d1b2e; color: #fff; font: 14px sans-serif; }',
    '#menu button:disabled { opacity: 0.45; }',
    '#menu button[hidden] { display: none; }',
    '@media (pointer: coarse) { #menu button { min-height: 44px; min-width: 44px; } }',
  ].join('\n');
  document.head.appendChild(style);

  var menu = document.createElement('div');
  menu.id = 'menu';
  menu.setAttribute('role', 'toolbar');
  menu.setAttribute('aria-label', 'Game menu');
  var stage = document.getElementById('stage');
  stage.parentNode.insertBefore(menu, stage);

  // The game's functions, once its runtime is ready (before, they only throw).
  function game(name) {
    return window.pentacoveReady && window.Module && Module['_' + name];
  }
  function say(text) {
    var line = document.getElementById('note');
    if (!line) return;
    line.textContent = text;
    line.hidden = false;
    clearTimeout(say.timer);
    say.timer = setTimeout(function () { line.hidden = true; }, 6000);
  }
  function onTitle() {
    var screen = game('pentacove_screen');
    return !!screen && screen() === TITLE;
  }

  function button(name, act) {
    var element = document.createElement('button');
    element.type = 'button';
    element.textContent = name;
    element.setAttribute('aria-label', name);
    element.addEventListener('click', function (event) {
      event.preventDefault();
      act();
      var canvas = document.getElementById('canvas');
      if (canvas) canvas.focus();
    });
    menu.appendChild(element);
    return element;
  }
  // A desktop key pressed and let go, as the game's title takes it.
  function titleKey(key) {
    var press = game('pentacove_press');
    if (!press || !onTitle()) return;
    press(key, 1);
    press(key, 0);
  }

  // A pack from a path of the game's files: its room select opens, or the first reason it was
  // refused is said (the game's standard error reaches the page's console as warnings). The
  // call runs at once; its answer is read from the screen the game is on (while the game's loop
  // waits in a frame, ccall answers only through a promise that never settles).
  function openPack(path, name) {
    if (!onTitle()) return;
    var refusals = [];
    var warn = console.warn;
    console.warn = function (line) {
      refusals.push(String(line));
      warn.apply(console, arguments);
    };
    try {
      Module.ccall('pentacoveOpenPack', 'number', ['string'], [path]);
    } finally {
      console.warn = warn;
    }
    if (onTitle()) say(refusals.length ? refusals[0].replace(/^pentacove: \/tmp\/pack-/, '') :
      name + ': no room to play');
  }

  var daily = button("Today's room", function () { titleKey(KEY_DAILY); });
  var goOn = button('Continue', function () { titleKey(KEY_CONTINUE); });
  var easy = button('Easy rooms', function () { openPack('/data/rooms/easy.txt', 'easy'); });
  var hard = button('Hard rooms', function () { openPack('/data/rooms/hard.txt', 'hard'); });

  var picker = document.createElement('input');
  picker.type = 'file';
  picker.accept = '.txt,text/plain';
  picker.hidden = true;
  picker.setAttribute('aria-label', 'Room pack file');
  menu.appendChild(picker);
  var own = button('Open rooms\u2026', function () { if (onTitle()) picker.click(); });
  picker.addEventListener('change', function () {
    var file = picker.files && picker.files[0];
    picker.value = '';
    if (!file) return;
    if (file.size > PACK_MOST) {
      say(file.name + ': larger than a room pack can be');
      return;
    }
    file.arrayBuffer().then(function (bytes) {
      // The game reads it from its own files, the safe way, as it reads any pack.
      var path = '/tmp/pack-' + file.name.replace(/[^A-Za-z0-9._-]/g, '_');
      Module.FS.writeFile(path, new Uint8Array(bytes));
      openPack(path, file.name);
    });
  });

  // The day's result line, handed over by the game at the day's stage clear, with a link to
  // the day (the page plays ?daily=YYYY-MM-DD).
  var result = null;
  var share = button('Share', function () {
    if (!result) return;
    var date = (result.match(/\d{4}-\d{2}-\d{2}/) || [''])[0];
    var link = location.origin + location.pathname + '?daily=' + date;
    var text = result + '\n' + link;
    if (navigator.share) {
      navigator.share({ title: 'Pentacove', text: result, url: link }).catch(function () {});
      return;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(function () { say('Copied: ' + result); },
        function () { say(result); });
    } else {
      say(result);
    }
  });
  share.hidden = true;
  window.pentacoveDailyResult = function (line) {
    result = line;
    share.hidden = false;
  };
  if (window.Module) Module.dailyResult = window.pentacoveDailyResult;

  // ?daily=YYYY-MM-DD plays that day's room from the start, as a shared link asks.
  var asked = /[?&]daily=(\d{4}-\d{2}-\d{2})/.exec(location.search);
  if (asked) window.pentacoveArguments = (window.pentacoveArguments || []).concat(['--daily', asked[1]]);

  // The buttons that act on the title wait while another screen shows.
  var waiting = [daily, goOn, easy, hard, own];
  function tick() {
    var ready = onTitle();
    waiting.forEach(function (element) { element.disabled = !ready; });
    window.requestAnimationFrame(tick);
  }
  window.requestAnimationFrame(tick);
})();
