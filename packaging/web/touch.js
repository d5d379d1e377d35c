// Touch screens. The program is made for a mouse, so a finger's touches become the
// mouse's presses before Qt sees them: a tap is a left click (two quick taps a double
// click, as on the desktop), a long press is a right press, which opens the palette
// below the cell. A finger that moves scrolls or zooms the page as the browser does.
var TitkosirasTouch = {
  holdMs: 500,   // how long a finger rests for a right press
  slopPx: 10,    // how far it may wander meanwhile
  attach: function (canvas) {
    var timer = null, start = null, moved = false, held = false;
    // Qt takes the mouse from pointer events of the mouse kind, and a finger's own
    // touches as touches; so the finger is given to it as the mouse.
    function mouse(type, point, button) {
      canvas.dispatchEvent(new PointerEvent(type, {
        bubbles: true, cancelable: true, view: window, pointerId: 1, pointerType: 'mouse',
        isPrimary: true, clientX: point.clientX, clientY: point.clientY,
        screenX: point.screenX, screenY: point.screenY, button: button,
        buttons: type === 'pointerdown' ? (button === 2 ? 2 : 1) : 0 }));
    }
    function press(point, button) {
      mouse('pointermove', point, -1);
      mouse('pointerdown', point, button);
      mouse('pointerup', point, button);
    }
    function stopTimer() { if (timer) { clearTimeout(timer); timer = null; } }
    function onCanvas(event) { return event.target === canvas; }
    // Window, capture phase: before the listeners Qt has on the canvas itself.
    window.addEventListener('touchstart', function (event) {
      if (!onCanvas(event)) return;
      event.stopImmediatePropagation();
      stopTimer();
      moved = false; held = false; start = null;
      if (event.touches.length !== 1) { moved = true; return; }
      var t = event.touches[0];
      start = { clientX: t.clientX, clientY: t.clientY, screenX: t.screenX, screenY: t.screenY };
      timer = setTimeout(function () {
        timer = null;
        held = true;
        press(start, 2);
      }, TitkosirasTouch.holdMs);
    }, { capture: true, passive: true });
    window.addEventListener('touchmove', function (event) {
      if (!onCanvas(event)) return;
      event.stopImmediatePropagation();
      var t = event.touches[0];
      if (!start || !t || Math.hypot(t.clientX - start.clientX, t.clientY - start.clientY) > TitkosirasTouch.slopPx) {
        moved = true;
        stopTimer();
      }
    }, { capture: true, passive: true });
    window.addEventListener('touchend', function (event) {
      if (!onCanvas(event)) return;
      event.stopImmediatePropagation();
      stopTimer();
      if (!start || moved)
        return;
      // The browser's own mouse events after a tap would come late and doubled.
      event.preventDefault();
      if (!held)
        press(start, 0);
      start = null;
    }, { capture: true, passive: false });
    window.addEventListener('touchcancel', function (event) {
      if (!onCanvas(event)) return;
      event.stopImmediatePropagation();
      stopTimer();
      start = null;
    }, { capture: true, passive: true });
  },
};
