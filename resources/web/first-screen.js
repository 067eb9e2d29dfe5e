// The first screen's own script, run before the page is first drawn. A
// press on «Старт!» before the program has loaded is kept, once, and the
// button says that the test is being made ready; the program starts that
// one test when it has taken the button over (WebPage.js). A second press,
// a key held down or a double click before then adds nothing.
var fqFirstScreen = {pressed: false, taken: false};
document.addEventListener('click', function (event) {
  if (fqFirstScreen.pressed || fqFirstScreen.taken) return;
  const button = event.target.closest('.fq-first [data-name="Button1"]');
  if (!button) return;
  fqFirstScreen.pressed = true;
  button.setAttribute('aria-busy', 'true');
  button.textContent = 'Тест готовится…';
});
