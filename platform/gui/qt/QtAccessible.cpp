// What a screen reader finds of the library's controls on Qt: a form is a
// frame, with its title, and its decorative labels are left out; a box a one-line editable text
// that answers every question about its text at every offset, the end of the text included, where
// the toolkit's own line edit never returns from some, and gives its text as one run, where the
// toolkit's gives empty runs that have a reader say the text without its last character; a label
// for a box is the label for it; a control shown or hidden is told to be visible or not, as well
// as showing or not; and a hidden box tells nothing of its text or caret.

#include "QtHandles.h"

#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The offsets where a piece of the text of the boundary kind starts, with
// the end of the text: every offset for characters, the start of each
// word, and only the ends for a sentence or a line (a box holds one line).
std::vector<int> BoundariesOf(const QString& text, QAccessible::TextBoundaryType kind) {
    const int length = static_cast<int>(text.size());
    std::vector<int> starts{0};
    for (int at = 1; at < length; ++at) {
        const bool wordStarts = text.at(at - 1).isSpace() && !text.at(at).isSpace();
        if (kind == QAccessible::CharBoundary ||
            (kind == QAccessible::WordBoundary && wordStarts)) {
            starts.push_back(at);
        }
    }
    if (length > 0) {
        starts.push_back(length);
    }
    return starts;
}

// The pieces of a text of one kind, as offsets: piece i runs from
// Starts[i] to Starts[i + 1]. An offset at the end of the text is in the
// last piece, except for characters: no character stands there.
class TPieces {
public:
    TPieces(const QString& text, QAccessible::TextBoundaryType kind)
        : Text(text), Starts(BoundariesOf(text, kind)),
          Characters(kind == QAccessible::CharBoundary) {}

    // The piece the offset is in, or -1 if it is in none.
    int At(int offset) const {
        const int length = static_cast<int>(Text.size());
        if (offset < 0 || offset > length || Count() == 0 || (Characters && offset == length)) {
            return -1;
        }
        const auto after = std::upper_bound(Starts.begin(), Starts.end(), offset);
        return std::min(static_cast<int>(after - Starts.begin()) - 1, Count() - 1);
    }

    // The piece before the one at the offset; at the end of the text, the
    // last character.
    int Before(int offset) const {
        if (Characters && offset == static_cast<int>(Text.size())) {
            return Count() - 1;
        }
        const int at = At(offset);
        return at > 0 ? at - 1 : -1;
    }

    int After(int offset) const {
        const int at = At(offset);
        return at >= 0 && at + 1 < Count() ? at + 1 : -1;
    }

    // The piece's text and offsets; no piece is an empty text where the
    // offset is, or at the text's end if the offset is outside the text.
    QString Piece(int piece, int offset, int* start, int* end) const {
        if (piece < 0) {
            *start = *end = std::clamp(offset, 0, static_cast<int>(Text.size()));
            return {};
        }
        *start = Starts.at(piece);
        *end = Starts.at(piece + 1);
        return Text.mid(*start, *end - *start);
    }

private:
    int Count() const { return static_cast<int>(Starts.size()) - 1; }

    const QString& Text;
    std::vector<int> Starts;
    bool Characters;
};

// A box's text, caret and selection to a screen reader. Writes go through
// the widget, as typing does, so that the box keeps its limits.
class TBoxAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit TBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            Box()->setText(text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Box()->hasSelectedText()) {
            *start = Box()->selectionStart();
            *end = Box()->selectionEnd();
        }
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Box()->deselect(); }
    void setSelection(int, int start, int end) override { Box()->setSelection(start, end - start); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        const QString text = Box()->text();
        start = std::clamp(start, 0, static_cast<int>(text.size()));
        end = std::clamp(end, start, static_cast<int>(text.size()));
        return text.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                             int* end) const override {
        const QString text = Box()->text();
        const TPieces pieces(text, kind);
        return pieces.Piece(pieces.Before(Offset(offset)), Offset(offset), start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                         int* end) const override {
        const QString text = Box()->text();
        const TPieces pieces(text, kind);
        return pieces.Piece(pieces.At(Offset(offset)), Offset(offset), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                            int* end) const override {
        const QString text = Box()->text();
        const TPieces pieces(text, kind);
        return pieces.Piece(pieces.After(Offset(offset)), Offset(offset), start, end);
    }

    // Where a character stands, on the screen: the text starts at the
    // left of the box's text area.
    QRect characterRect(int offset) const override {
        const QString text = Box()->text();
        if (offset < 0 || offset > text.size()) {
            return {};
        }
        const QFontMetrics metrics(Box()->font());
        const QRect area = Box()->rect().marginsRemoved(Box()->textMargins());
        const int left = metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        const QRect character(area.left() + left, area.top(), width, area.height());
        return {Box()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        Box()->setCursorPosition(end);
        Box()->setCursorPosition(start);
    }
    // The whole text is one run of the box's own look: a reader that reads
    // a text run by run, as Orca does when it says a box, reads it all.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QString changed = Box()->text();
        start = std::clamp(start, 0, static_cast<int>(changed.size()));
        end = std::clamp(end, start, static_cast<int>(changed.size()));
        Box()->setText(changed.replace(start, end - start, text));
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    // The caret's offset where a client asks with the toolkit's sign for it.
    int Offset(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

constexpr const char* kDecorative = "fq-decorative";
constexpr const char* kLabelFor = "fq-label-for";
constexpr const char* kStatus = "fq-status";

// A label: its text, or its accessible name where it has one, and the box
// it stands for. It is the label for the box alone: the box keeps its own
// name, where a box labelled by it would be said by the label's text.
class TLabelAccessible : public QAccessibleWidget {
public:
    explicit TLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // A status label is the window's status.
    QAccessible::Role role() const override {
        return widget()->property(kStatus).toBool() ? QAccessible::StatusBar
                                                    : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        auto* box = widget()->property(kLabelFor).value<QObject*>();
        if ((match & QAccessible::Labelled) && box) {
            relations.append({QAccessible::queryAccessibleInterface(box), QAccessible::Labelled});
        }
        return relations;
    }
};

// The widgets on a form or a group box's area that a screen reader finds.
std::vector<QWidget*> SpokenChildren(const QWidget& container) {
    std::vector<QWidget*> children;
    for (QObject* object : container.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !IsDecorativeWidget(*child)) {
            children.push_back(child);
        }
    }
    return children;
}

// A form, as a frame, or the plain area of a group box that its controls
// stand on, with the children a screen reader finds.
class TContainerAccessible : public QAccessibleWidget {
public:
    explicit TContainerAccessible(QWidget* container)
        : QAccessibleWidget(container,
                            container->isWindow() ? QAccessible::Window : QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(SpokenChildren(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = SpokenChildren(*widget());
        return index >= 0 && index < static_cast<int>(children.size())
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> children = SpokenChildren(*widget());
        const auto found =
            std::find(children.begin(), children.end(), child ? child->object() : nullptr);
        return found == children.end() ? -1 : static_cast<int>(found - children.begin());
    }
};

QAccessibleInterface* Accessible(const QString& className, QObject* object) {
    if (auto* box = qobject_cast<QLineEdit*>(object)) {
        return new TBoxAccessible(box);
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return new TLabelAccessible(label);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kNotification).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (widget && className == QLatin1String("QWidget")) {
        return new TContainerAccessible(widget);
    }
    return nullptr;
}

// The toolkit tells a screen reader that a control shown is showing, but
// never that it is visible: a reader that asked the state of a control
// while it was hidden, as Orca does of every control it meets, keeps it not
// visible, and its flat review passes it by. The change is told here, as
// the toolkit tells the others: on its own connection to the accessibility
// bus, for the path it gives the control there.
class TVisibilityHerald : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) && object->isWidgetType() &&
            QAccessible::isActive()) {
            Tell(*static_cast<QWidget*>(object), shown);
        }
        return false;
    }

private:
    static void Tell(QWidget& widget, bool visible) {
        QDBusConnection bus(QStringLiteral("a11y"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        if (!bus.isConnected() || !accessible) {
            return;
        }
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                             QString::number(QAccessible::uniqueId(accessible));
        QDBusMessage change = QDBusMessage::createSignal(
            path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
        change << QStringLiteral("visible") << (visible ? 1 : 0) << 0
               << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
        bus.send(change);
    }
};

// The toolkit tells a screen reader of a caret move in a box whenever the
// box's text is set, even to the text it holds, as its limit is: so every
// box, made hidden, tells of one. A reader that is behind, on a loaded
// machine, comes to such a move only after the focus has gone to that box,
// takes it for the focus coming there, silently, and then says nothing of
// the focus itself. A box the pupil cannot see tells nothing of its text.
bool TellsOfHiddenText(const QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged: {
        const auto* widget = qobject_cast<const QWidget*>(event.object());
        return widget && !widget->isVisible();
    }
    default:
        return false;
    }
}

// Every change told to screen readers passes here; the rest goes on to the
// toolkit's own handling, which tells it when no handler is installed.
void TellScreenReaders(QAccessibleEvent* event) {
    if (TellsOfHiddenText(*event)) {
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(TellScreenReaders);
}

} // namespace

void SetDecorativeWidget(QWidget& widget, bool decorative) {
    widget.setProperty(kDecorative, decorative);
}

bool IsDecorativeWidget(const QWidget& widget) {
    return widget.property(kDecorative).toBool();
}

void SetLabelForWidget(QWidget& label, QWidget& box) {
    label.setProperty(kLabelFor, QVariant::fromValue(static_cast<QObject*>(&box)));
    QObject::connect(&box, &QObject::destroyed, &label,
                     [&label] { label.setProperty(kLabelFor, QVariant()); });
}

void SetStatusWidget(QWidget& widget, bool status) {
    widget.setProperty(kStatus, status);
}

bool IsStatusWidget(const QWidget& widget) {
    return widget.property(kStatus).toBool();
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Accessible);
        qApp->installEventFilter(new TVisibilityHerald(qApp));
        QAccessible::installUpdateHandler(TellScreenReaders);
        return true;
    }();
    (void)installed;
}
