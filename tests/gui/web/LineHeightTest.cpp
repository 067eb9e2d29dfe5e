// A label's lines are as high as a line of its font laid out by the page,
// also when the font is one the page has not measured before and the form
// is already shown: the height is measured before the page is next drawn.

#include "SampleForm.h"

#include <emscripten.h>

namespace {

// The line height the control NAME's element was given, in CSS pixels; 0
// when it has none.
EM_JS(int, GivenLineHeight, (const char* name), {
    const element = document.querySelector('[data-name="' + UTF8ToString(name) + '"]');
    return element ? parseInt(element.style.lineHeight, 10) || 0 : 0;
});

// The height of a line of the element NAME's font, laid out by the page.
EM_JS(int, LaidOutLineHeight, (const char* name), {
    const element = document.querySelector('[data-name="' + UTF8ToString(name) + '"]');
    const probe = document.createElement('span');
    probe.style.cssText = 'position: absolute; visibility: hidden; white-space: pre';
    probe.style.font = element.style.font;
    probe.textContent = 'Ág';
    document.body.appendChild(probe);
    const height = Math.ceil(probe.getBoundingClientRect().height);
    probe.remove();
    return height;
});

} // namespace

TEST_F(Contract, ALabelGivenAFontNewToTheShownPageTakesTheHeightOfItsLine) {
    // Not measured for its size: nothing but the page's drawing asks for
    // the height.
    Form.Verdict.SetAutoSize(false);
    Form.Verdict.SetFont(BookAntiqua(37, {}, clRed));
    Testing::Grab(Form.Verdict);
    EXPECT_GT(GivenLineHeight("Verdict"), 37);
    EXPECT_EQ(GivenLineHeight("Verdict"), LaidOutLineHeight("Verdict"));
}
