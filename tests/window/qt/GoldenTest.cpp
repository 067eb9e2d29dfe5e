// The window's golden pictures: the window drawn offscreen in four states
// of a scripted test, compared pixel for pixel with the pictures kept in
// the repository. On a difference the expected, actual and difference
// pictures go to the build folder. With FQ_GOLDENS_REWRITE set to a folder
// (make goldens) the pictures are drawn anew into it instead.

#include "BoxWatcher.h"
#include "FormDriver.h"
#include "Pixels.h"
#include "QtHandles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <QTest>

#include <cstdlib>

namespace {

// Draws of a test with numbers of one and two digits: 1/5 + 1/6,
// 1/3 + 1/6, 1/6 - 1/7, 1/3 - 1/9, 1 1/7 + 2, 5 - 5/6, 8 - 2 1/5,
// 2 1/4 - 1 1/5, 5/11 + 10/11, 2 1/9 - 18/19.
const std::vector<int32_t> kDraws = {3, 1, 4, 1, 5, 3, 4, 2, 2, 3, 6};

QImage QtImageOf(const Testing::TImage& image) {
    QImage picture(image.Width, image.Height, QImage::Format_RGB32);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const TColor pixel = image.At(x, y);
            picture.setPixel(x, y, qRgb(pixel.Red, pixel.Green, pixel.Blue));
        }
    }
    return picture;
}

// Black where the pictures agree; where they differ, the difference made
// bright enough to see.
QImage Difference(const Testing::TImage& expected, const Testing::TImage& actual) {
    const int width = std::max(expected.Width, actual.Width);
    const int height = std::max(expected.Height, actual.Height);
    QImage difference(width, height, QImage::Format_RGB32);
    difference.fill(Qt::black);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inBoth =
                x < expected.Width && y < expected.Height && x < actual.Width && y < actual.Height;
            if (!inBoth) {
                difference.setPixel(x, y, qRgb(255, 0, 255));
                continue;
            }
            const TColor e = expected.At(x, y);
            const TColor a = actual.At(x, y);
            if (e != a) {
                const auto channel = [](int d) { return std::min(255, 64 + 4 * std::abs(d)); };
                difference.setPixel(x, y,
                                    qRgb(channel(e.Red - a.Red), channel(e.Green - a.Green),
                                         channel(e.Blue - a.Blue)));
            }
        }
    }
    return difference;
}

void ExpectGolden(const Testing::TImage& actual, const QString& name) {
    ASSERT_GT(actual.Width, 0) << "nothing drawn for " << name.toStdString();
    if (const char* rewrite = std::getenv("FQ_GOLDENS_REWRITE"); rewrite && *rewrite) {
        const QString path = QDir(QString::fromLocal8Bit(rewrite)).filePath(name + ".png");
        ASSERT_TRUE(QtImageOf(actual).save(path)) << "cannot write " << path.toStdString();
        std::cout << "wrote " << path.toStdString() << std::endl;
        return;
    }
    const QString path = QDir(QStringLiteral(FQ_GOLDEN_DIR)).filePath(name + ".png");
    const QImage golden(path);
    ASSERT_FALSE(golden.isNull()) << "no golden picture " << path.toStdString();
    const Testing::TImage expected = ImageOf(golden);
    const int different = DifferentPixels(expected, actual);
    if (different == 0) {
        return;
    }
    const QDir failures(QStringLiteral(FQ_GOLDEN_FAILURE_DIR));
    failures.mkpath(QStringLiteral("."));
    golden.save(failures.filePath(name + "-expected.png"));
    QtImageOf(actual).save(failures.filePath(name + "-actual.png"));
    Difference(expected, actual).save(failures.filePath(name + "-difference.png"));
    ADD_FAILURE() << name.toStdString() << ": "
                  << (different < 0 ? "the size differs"
                                    : std::to_string(different) + " pixels differ")
                  << " (expected " << expected.Width << " × " << expected.Height << ", drawn "
                  << actual.Width << " × " << actual.Height << "); the pictures are in "
                  << failures.absolutePath().toStdString();
}

// The window with its scripted test, active, with a text cursor that does
// not blink, so that every drawing of it is the same.
class Golden : public testing::Test {
protected:
    Golden() {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        QWidget* window = WidgetOf(*Window.Form);
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) {
            throw std::runtime_error("the window is not active");
        }
    }

    FormDriver Window{kDraws};
};

} // namespace

TEST_F(Golden, Introduction) {
    ExpectGolden(Testing::Grab(*Window.Form), QStringLiteral("introduction"));
}

TEST_F(Golden, AfterStart) {
    Window.Start();
    ExpectGolden(Testing::Grab(*Window.Form), QStringLiteral("after-start"));
}

// Every kind of verdict: "Верно!" for answers reduced or not, "Не верно!"
// for answers not filled in, none for wrong ones, with their keys beside.
TEST_F(Golden, Marked) {
    Window.Start();
    Window.Answer(1, {"", "11", "30"}); // right
    Window.Answer(2, {"", "-1", "-2"}); // right, both signs negative
    Window.Answer(3, {"", "1", "42"});  // right
    Window.Answer(4, {"", "3", "9"});   // wrong: 2/9
    Window.Answer(5, {"3", "1", "7"});  // right
    Window.Answer(6, {"0", "25", "6"}); // not filled: whole part "0"
    Window.Answer(7, {"5", "8", "10"}); // right, not reduced
    Window.Answer(8, {"1", "1", "2"});  // wrong: 1 1/20
    Window.Answer(9, {"1", "4", "11"}); // right
    Window.Done();
    ASSERT_TRUE(Window.Reports.empty());
    ExpectGolden(Testing::Grab(*Window.Form), QStringLiteral("marked"));
}

TEST_F(Golden, ErrorBox) {
    Application->SetExceptionReporter({});
    Window.Start();
    Window.Answer(1, {"", "12а", "30"});
    Testing::TImage box;
    bool active = false;
    TBoxWatcher watcher([&](QMessageBox& shown) {
        active = QTest::qWaitForWindowActive(&shown);
        box = ImageOf(shown.grab().toImage());
    });
    Window.Done();
    Application->SetExceptionReporter(UnexpectedError);
    ASSERT_EQ(watcher.Boxes(), 1) << "no error box";
    ASSERT_TRUE(active) << "the error box is not active";
    ExpectGolden(box, QStringLiteral("error-box"));
}
