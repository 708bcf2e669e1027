// Injected by the browser tests before the page loads: every picture the game presents (SDL 2
// puts it whole into the page's 320x240 picture, which the page then scales onto its canvas) is compared with the pictures the test wants to see, as the
// game's 16-bit pixels, so that a picture shown for a single frame is caught too.
(() => {
  window.wantedPictures = {};  // name: Uint16Array of 320x240 RGB565 values
  window.picturesShown = {};
  const put = CanvasRenderingContext2D.prototype.putImageData;
  function same(data, wanted) {
    if (data.length !== wanted.length * 4) return false;
    for (let i = 0, j = 0; i < wanted.length; i++, j += 4)
      if ((((data[j] >> 3) << 11) | ((data[j + 1] >> 2) << 5) | (data[j + 2] >> 3)) !== wanted[i])
        return false;
    return true;
  }
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    put.call(this, image, ...rest);
    if (this.canvas.id !== 'picture') return;
    for (const name of Object.keys(window.wantedPictures))
      if (!window.picturesShown[name] && same(image.data, window.wantedPictures[name]))
        window.picturesShown[name] = true;
  };
})();
