// The first screen's own script, run before the page is first drawn, once
// its style has come.
//
// The first screen's font is asked for at once, and alone: the program's
// script and the bold fonts of the exercises are asked for once it has
// come, so that they do not share a slow link with it, and as the page
// completes at the latest, just before its load event, so that no request
// follows the load event.
(function () {
  let asked = false;
  const askForTheRest = function () {
    if (asked) return;
    asked = true;
    for (const face of ['bold 16px P052', 'italic bold 16px P052']) {
      document.fonts.load(face, 'Тест').catch(function () {});
    }
    const program = document.createElement('script');
    program.src = 'fraction-quiz.js';
    document.head.appendChild(program);
  };
  document.addEventListener('readystatechange', function () {
    if (document.readyState === 'complete') askForTheRest();
  });
  document.fonts.load('16px P052', 'Тест').then(askForTheRest, askForTheRest);
})();

// A press on «Старт!» before the program has loaded is kept, once, and the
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
