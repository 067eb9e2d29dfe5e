// Writes the page's first screen, the introduction and «Старт!», from the
// window's layout data, so that index.html shows it before the program has
// loaded; the program takes its elements over (WebPage.js). «Старт!» has the
// focus from the first frame and the introduction as its description, as
// the program gives them: a screen reader told of the page's load says it
// with the introduction however late the program comes. A press before the
// program has loaded is kept for it (first-screen.js).
//   first-screen html   the elements, for index.html
//   first-screen css    where they stand in each arrangement, for page.css

#include "Layout.h"
#include "WebHandles.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// The page's margins, beside the form's room (WebPage.js).
constexpr int kPageMargins = 2 * 8;

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Color(int rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb);
    return text;
}

std::string Rule(const std::string& selector, const TControlLayout& control) {
    const TStyle& style = *control.Style;
    const TFont font = BookAntiqua(style.Pixels, style.Font, style.Color);
    return selector + " { left: " + std::to_string(control.Left) +
           "px; top: " + std::to_string(control.Top) + "px; width: " + std::to_string(style.Width) +
           "px; height: " + std::to_string(style.Height) + "px; font: " + CssFont(font) + "; }\n";
}

std::string Rules(TArrangement arrangement) {
    const TSize size = ClientSize(arrangement);
    const TFixedControls& fixed = FixedControls(arrangement);
    const std::string sized = "width: " + std::to_string(size.Width) +
                              "px; height: " + std::to_string(size.Height) + "px;";
    return ".fq-first { " + sized + " }\n.fq-first .fq-form { " + sized + " }\n" +
           Rule(".fq-first [data-name=\"Label1\"]", fixed.Label1) +
           Rule(".fq-first [data-name=\"Button1\"]", fixed.Button1);
}

// The narrowest viewport that shows the window's arrangement.
int WideFrom() {
    int room = 0;
    while (ArrangementFor(room) == TArrangement::Column) {
        ++room;
    }
    return room + kPageMargins;
}

void WriteCss() {
    const TFormLayout& form = FormLayout();
    std::cout << "/* The first screen, until the program takes it over. */\n"
              << ".fq-first .fq-form { font: " << CssFont(SansSerif(form.FontPixels))
              << "; background-color: " << Color(ToRgb(form.Color)) << "; }\n"
              << Rules(TArrangement::Wide) << "@media (max-width: " << WideFrom() - 1 << "px) {\n"
              << Rules(TArrangement::Column) << "}\n";
}

void WriteHtml() {
    const TFixedControls& fixed = FixedControls();
    const std::string_view introduction = fixed.Label1.Caption;
    const std::string_view description =
        introduction.substr(std::min(introduction.find_first_not_of(' '), introduction.size()));
    std::cout << "<div class=\"fq-page fq-first\"><main data-name=\"Form1\" class=\"fq-form\">"
              << "<span data-name=\"Label1\" class=\"fq-label fq-wrap\">"
              << Escaped(fixed.Label1.Caption) << "</span>"
              << "<button data-name=\"Button1\" class=\"fq-button\" type=\"button\" autofocus "
              << "aria-description=\"" << Escaped(description) << "\">"
              << Escaped(fixed.Button1.Caption) << "</button></main></div>\n";
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "html") {
        WriteHtml();
    } else if (what == "css") {
        WriteCss();
    } else {
        std::cerr << "usage: first-screen html|css\n";
        return 2;
    }
    return 0;
}
