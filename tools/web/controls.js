// The page's on-screen controls for a touch screen: a d-pad (eight ways by the finger's angle,
// sliding between them) and the console's buttons, several at once. They press the console's
// buttons through the game's own input (Module._pentacove_press), never by faking keys; they
// stand in the margins beside the picture in landscape and below it in portrait, never over it.
// The first touch shows them; a key or a gamepad hides them.
(function () {
  'use strict';
  // The console's numbers (platform/Buttons.h): the d-pad's ways clockwise from the right, as
  // the finger's angle (y down) picks them, and the buttons.
  var WAYS_BY_ANGLE = [6, 5, 4, 3, 2, 1, 0, 7];
  var WAYS = [{ name: 'Up', way: 0, mark: '\u25b2' }, { name: 'Left', way: 2, mark: '\u25c0' },
    { name: 'Right', way: 6, mark: '\u25b6' }, { name: 'Down', way: 4, mark: '\u25bc' }];
  var FACE = [{ name: 'Y', button: 15 }, { name: 'X', button: 14 }, { name: 'B', button: 13 },
    { name: 'A', button: 12 }];
  var MENU_LEFT = [{ name: 'Select', button: 9 }, { name: 'Start', button: 8 }];
  var MENU_RIGHT = [{ name: 'Hint', button: 19 }, { name: 'Help', button: 20 },
    { name: 'Undo', button: 21 }];
  var SIZE = 52; // CSS pixels of a button: at least 44 on every screen
  var GAP = 6;
  var PAD = 3 * SIZE; // the d-pad's square and the face buttons' diamond
  var MARGIN = PAD + 2 * GAP; // the width kept beside the picture in landscape
  var BELOW = PAD + SIZE + 4 * GAP; // the height kept below it in portrait

  var style = document.createElement('style');
  style.textContent = [
    'html, body { overscroll-behavior: none; -webkit-user-select: none; user-select: none;',
    '  -webkit-touch-callout: none; -webkit-tap-highlight-color: transparent; }',
    '#canvas, #touch, #touch * { touch-action: none; }',
    '#touch { position: absolute; inset: 0; pointer-events: none; }',
    '#touch[hidden] { display: none; }',
    '#touch button { position: absolute; pointer-events: auto; width: ' + SIZE + 'px;',
    '  height: ' + SIZE + 'px; margin: 0; padding: 0; border: 2px solid #b39ddb;',
    '  border-radius: 10px; background: rgba(29, 27, 46, 0.9); color: #fff;',
    '  font: bold 18px sans-serif; line-height: 1; display: flex; flex-direction: column;',
    '  align-items: center; justify-content: center; }',
    '#touch button.held { background: #b39ddb; color: #1d1b2e; }',
    '#touch button small { font: 10px sans-serif; margin-top: 2px; white-space: nowrap; }',
    '#touch button.menu { width: ' + (SIZE + 12) + 'px; height: 44px; font-size: 13px; }',
  ].join('\n');
  document.head.appendChild(style);

  var layer = document.createElement('div');
  layer.id = 'touch';
  layer.hidden = true;
  document.body.appendChild(layer);

  function game(name) {
    return window.Module && Module['_' + name];
  }
  function press(button, down) {
    var call = game('pentacove_press');
    if (call) call(button, down ? 1 : 0);
  }

  function makeButton(entry, className) {
    var element = document.createElement('button');
    element.type = 'button';
    element.setAttribute('aria-label', entry.name);
    element.className = className;
    var mark = document.createElement('b');
    mark.textContent = entry.mark || entry.name;
    element.appendChild(mark);
    if (entry.button !== undefined) {
      element.appendChild(document.createElement('small'));
      element.dataset.button = entry.button;
    }
    layer.appendChild(element);
    entry.element = element;
    return element;
  }
  WAYS.forEach(function (way) { makeButton(way, 'way'); });
  FACE.concat(MENU_LEFT, MENU_RIGHT).forEach(function (entry) {
    makeButton(entry, MENU_LEFT.indexOf(entry) >= 0 || MENU_RIGHT.indexOf(entry) >= 0 ?
      'menu' : 'face');
  });

  // Each finger on a button holds it until it lifts; several fingers hold several buttons.
  var heldBy = {}; // touch identifier -> button number
  function buttonTouch(event) {
    var element = event.currentTarget;
    var button = Number(element.dataset.button);
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      if (event.type === 'touchstart') {
        heldBy[touch.identifier] = button;
        press(button, true);
      } else if (heldBy[touch.identifier] === button) {
        delete heldBy[touch.identifier];
        press(button, false);
      }
    });
    element.classList.toggle('held', Object.keys(heldBy).some(function (id) {
      return heldBy[id] === button;
    }));
    event.preventDefault();
  }
  FACE.concat(MENU_LEFT, MENU_RIGHT).forEach(function (entry) {
    ['touchstart', 'touchend', 'touchcancel'].forEach(function (kind) {
      entry.element.addEventListener(kind, buttonTouch, { passive: false });
    });
  });

  // The d-pad is one area: the way is the finger's angle from its middle, eight sectors of 45
  // degrees; the finger slides from way to way without lifting. Near the middle it holds none.
  var padCentre = { x: 0, y: 0 };
  var padFinger = null;
  var padWay = -1;
  function wayAt(touch) {
    var dx = touch.clientX - padCentre.x;
    var dy = touch.clientY - padCentre.y;
    if (dx * dx + dy * dy < (SIZE / 3) * (SIZE / 3)) return -1;
    var sector = Math.round(Math.atan2(dy, dx) / (Math.PI / 4));
    return WAYS_BY_ANGLE[(sector + 8) % 8];
  }
  function holdWay(way) {
    if (way === padWay) return;
    if (way >= 0) press(way, true); // the game lets go of the way held before
    else press(padWay, false);
    padWay = way;
    WAYS.forEach(function (entry) {
      entry.element.classList.toggle('held', way >= 0 && isPartOf(way, entry.way));
    });
  }
  // Whether a way (a diagonal too) leans towards one of the four marked ways.
  function isPartOf(way, marked) {
    return way === marked || (way + 1) % 8 === marked || (way + 7) % 8 === marked;
  }
  function padTouch(event) {
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      if (event.type === 'touchstart' && padFinger === null) padFinger = touch.identifier;
      if (touch.identifier !== padFinger) return;
      if (event.type === 'touchend' || event.type === 'touchcancel') {
        padFinger = null;
        holdWay(-1);
      } else {
        holdWay(wayAt(touch));
      }
    });
    event.preventDefault();
  }
  WAYS.forEach(function (entry) {
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (kind) {
      entry.element.addEventListener(kind, padTouch, { passive: false });
    });
  });

  // What each button does on the screen at hand, from the screen's own button table, in a word
  // or two where it fits ("Turn", "Mirror", "Pick up").
  function shortLabel(words) {
    var all = words.replace(/[,.]/g, '').split(' '), kept = [];
    all.every(function (word) {
      if ((kept.concat(word)).join(' ').length > 8) return false;
      kept.push(word);
      return true;
    });
    if (kept.length < all.length)
      while (kept.length > 1 && /^(the|a|to|on|of)$/.test(kept[kept.length - 1])) kept.pop();
    return kept.join(' ');
  }
  var labelledScreen = null;
  function refreshLabels() {
    var screen = game('pentacove_screen');
    if (!screen || !window.UTF8ToString && !Module.UTF8ToString) return;
    var now = screen();
    if (now === labelledScreen) return;
    labelledScreen = now;
    var text = Module.UTF8ToString || window.UTF8ToString;
    FACE.concat(MENU_LEFT, MENU_RIGHT).forEach(function (entry) {
      var label = shortLabel(text(game('pentacove_label')(entry.button)));
      entry.element.querySelector('small').textContent = label === entry.name ? '' : label;
    });
  }

  // The layout: the stage (where the page fits the picture) leaves the controls their margins.
  function place(entry, x, y) {
    entry.element.style.left = x + 'px';
    entry.element.style.top = y + 'px';
  }
  function layout() {
    var stage = document.getElementById('stage');
    var width = window.innerWidth, height = window.innerHeight;
    var landscape = width >= height;
    var shown = !layer.hidden;
    stage.style.left = shown && landscape ? MARGIN + 'px' : '';
    stage.style.right = shown && landscape ? MARGIN + 'px' : '';
    stage.style.bottom = shown && !landscape ? BELOW + 'px' : '';
    if (shown) {
      var padLeft = GAP, padTop, faceLeft = width - GAP - PAD, menuTop;
      if (landscape) {
        padTop = Math.max(GAP, (height - PAD - SIZE - GAP) / 2);
        menuTop = padTop + PAD + GAP;
      } else {
        padTop = height - BELOW + GAP;
        menuTop = padTop + PAD + 2 * GAP;
      }
      place(WAYS[0], padLeft + SIZE, padTop);
      place(WAYS[1], padLeft, padTop + SIZE);
      place(WAYS[2], padLeft + 2 * SIZE, padTop + SIZE);
      place(WAYS[3], padLeft + SIZE, padTop + 2 * SIZE);
      padCentre = { x: padLeft + PAD / 2, y: padTop + PAD / 2 };
      place(FACE[0], faceLeft + SIZE, padTop);
      place(FACE[1], faceLeft, padTop + SIZE);
      place(FACE[2], faceLeft + 2 * SIZE, padTop + SIZE);
      place(FACE[3], faceLeft + SIZE, padTop + 2 * SIZE);
      var menuWidth = SIZE + 12 + GAP;
      MENU_LEFT.forEach(function (entry, i) { place(entry, padLeft + i * menuWidth, menuTop); });
      var right = width - GAP - MENU_RIGHT.length * menuWidth + GAP;
      MENU_RIGHT.forEach(function (entry, i) { place(entry, right + i * menuWidth, menuTop); });
    }
    window.dispatchEvent(new Event('resize'));
  }

  function show(on) {
    if (layer.hidden === !on) return;
    layer.hidden = !on;
    // The keyboard's line of controls gives its place to the buttons.
    var keysLine = document.getElementById('controls');
    if (keysLine) keysLine.style.visibility = on ? 'hidden' : '';
    if (!on) {
      heldBy = {};
      padFinger = null;
      padWay = -1;
      var release = game('pentacove_release_all');
      if (release) release();
    }
    layout();
  }

  // A touch anywhere shows the controls.
  window.addEventListener('touchstart', function () { show(true); },
    { capture: true, passive: true });

  // A finger on the picture is the game's pointer, given to it in the picture's own pixels
  // (Module._pentacove_touch: 0 moves, 1 touches, 2 lifts): the first finger down is the one,
  // others on the picture are not. The SDL layers would make it a mouse, and their touch
  // events never reach them.
  var pictureFinger = null;
  function onPicture(event) {
    var canvas = document.getElementById('canvas');
    var touch = game('pentacove_touch');
    if (event.target !== canvas) return;
    event.stopPropagation();
    event.preventDefault();
    if (!touch) return;
    var rect = canvas.getBoundingClientRect();
    Array.prototype.forEach.call(event.changedTouches, function (finger) {
      if (event.type === 'touchstart' && pictureFinger === null) pictureFinger = finger.identifier;
      if (finger.identifier !== pictureFinger) return;
      var x = Math.floor((finger.clientX - rect.left) * 320 / rect.width);
      var y = Math.floor((finger.clientY - rect.top) * 240 / rect.height);
      if (event.type === 'touchstart') {
        touch(0, x, y);
        touch(1, x, y);
      } else if (event.type === 'touchmove') {
        touch(0, x, y);
      } else {
        touch(2, x, y);
        pictureFinger = null;
      }
    });
  }
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (kind) {
    window.addEventListener(kind, onPicture, { capture: true, passive: false });
  });
  window.addEventListener('keydown', function () { show(false); }, { capture: true });
  window.addEventListener('gamepadconnected', function () { show(false); });
  // No long-press menu, no pinch zoom and no double-tap zoom on the page.
  window.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
  document.addEventListener('dblclick', function (event) { event.preventDefault(); });
  window.addEventListener('resize', function (event) {
    if (event.isTrusted && !layer.hidden) layout();
  });

  function tick() {
    if (!layer.hidden) {
      refreshLabels();
      var pads = navigator.getGamepads ? navigator.getGamepads() : [];
      for (var i = 0; i < pads.length; ++i)
        if (pads[i] && pads[i].buttons.some(function (b) { return b.pressed; })) show(false);
    }
    window.requestAnimationFrame(tick);
  }
  window.requestAnimationFrame(tick);
  window.PentacoveControls = { show: show, layout: layout };
})();
