// Runs before the program starts: the page's own font is loaded first, so
// that the form is measured and first painted in the letters it keeps. The
// loading starts at once, while the WebAssembly is being compiled.
var fqFontsLoaded = !document.fonts ? Promise.resolve() :
  Promise.all(['16px P052', 'bold 16px P052', 'italic bold 16px P052'].map(function (face) {
    return document.fonts.load(face, 'Тест');
  })).catch(function () {});
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('fonts');
  fqFontsLoaded.then(function () {
    removeRunDependency('fonts');
  });
});
