// Keys and the screen reader on Qt. The toolkit hands every key to the
// accessibility registry, which asks the screen reader whether it takes the
// key for a command of its own, and waits a tenth of a second for the
// answer; past that it passes the key on as typed. On a loaded machine the
// screen reader answers later than that: the keys of its own commands then
// reach the window too (leaving Orca's flat review with the keypad's minus
// typed "-" into the box), and the toolkit takes each later answer for the
// next key in its queue. Here each key waits for its own answer, as long as
// a screen reader takes to give it, while the program answers the screen
// reader's questions, and the keys are asked and typed in their order.

#include "QtHandles.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QKeyEvent>
#include <QPointer>

#include <deque>
#include <memory>
#include <optional>

namespace {

// The longest a key waits for the screen reader's answer; then it is typed.
constexpr int kAnswerMs = 5000;

// The accessibility bus the toolkit speaks on: the one the environment
// names, or else the session's; none where there is none.
std::optional<QDBusConnection>& Bus() {
    static std::optional<QDBusConnection> bus = []() -> std::optional<QDBusConnection> {
        QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
        if (address.isEmpty()) {
            const QDBusMessage reply =
                QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                return std::nullopt;
            }
            address = reply.arguments().first().toString();
        }
        QDBusConnection bus =
            QDBusConnection::connectToBus(address, QStringLiteral("fq-screen-reader-keys"));
        return bus.isConnected() ? std::optional(bus) : std::nullopt;
    }();
    return bus;
}

// The key as the registry describes it: the event's kind, the key's symbol,
// its key code, the modifiers held, the time, and the text it types (none
// for a key that types none: the screen reader then names it by its symbol).
QDBusArgument DeviceEvent(const QKeyEvent& key) {
    // The modifiers as the X server held them before the key, as other
    // toolkits send them: the release of Ctrl comes with Ctrl, and a screen
    // reader that is behind still takes Ctrl+Right for a move by a word.
    constexpr unsigned kCoreModifiers = 0xff;
    const auto modifiers = static_cast<int>(key.nativeModifiers() & kCoreModifiers);
    const QString text =
        !key.text().isEmpty() && key.text().front().isPrint() ? key.text() : QString();
    QDBusArgument event;
    event.beginStructure();
    event << static_cast<uint>(key.type() == QEvent::KeyPress ? 0 : 1)
          << static_cast<int>(key.nativeVirtualKey()) << static_cast<short>(key.nativeScanCode())
          << static_cast<short>(modifiers) << static_cast<int>(key.timestamp()) << text
          << !text.isEmpty();
    event.endStructure();
    return event;
}

// The keys for the screen reader, in the order they came. It is asked of
// one at a time, so that it hears them in their order: Ctrl held for a
// Ctrl+Right, say, until the Right is let go. Each key is typed, or
// dropped when the screen reader takes it, once its answer is in.
class TKeyQueue : public QObject {
public:
    using QObject::QObject;

    void Add(QObject* receiver, const QKeyEvent& key) {
        Keys.push_back({receiver, Copy(key), DeviceEvent(key)});
        if (Keys.size() == 1) {
            AskFirst();
        }
    }

private:
    struct TKey {
        QPointer<QObject> Receiver;
        std::unique_ptr<QKeyEvent> Event;
        QDBusArgument Description;
    };

    // A copy of the key is no longer the window system's: the toolkit
    // delivers it without asking the registry again.
    static std::unique_ptr<QKeyEvent> Copy(const QKeyEvent& key) {
        auto copy = std::make_unique<QKeyEvent>(
            key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
            key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
        copy->setTimestamp(key.timestamp());
        return copy;
    }

    void AskFirst() {
        QDBusMessage question = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"),
            QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
            QStringLiteral("org.a11y.atspi.DeviceEventController"),
            QStringLiteral("NotifyListenersSync"));
        question << QVariant::fromValue(Keys.front().Description);
        auto* answer = new QDBusPendingCallWatcher(Bus()->asyncCall(question, kAnswerMs), this);
        QObject::connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
            answer->deleteLater();
            Answered(Takes(*answer));
        });
    }

    // No answer in time, or an error, and the key is typed.
    static bool Takes(const QDBusPendingCall& answer) {
        const QDBusMessage reply = answer.reply();
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
               reply.arguments().first().toBool();
    }

    // The next key is asked of before this one is typed: the keys after one
    // that opens a message box go on to the box.
    void Answered(bool taken) {
        TKey key = std::move(Keys.front());
        Keys.pop_front();
        if (!Keys.empty()) {
            AskFirst();
        }
        if (!taken && key.Receiver) {
            QCoreApplication::sendEvent(key.Receiver, key.Event.get());
        }
    }

    std::deque<TKey> Keys;
};

} // namespace

bool AskScreenReaderFirst(QObject* receiver, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !event->spontaneous() || !QAccessible::isActive() || !Bus()) {
        return false;
    }
    // It goes with the application.
    static auto* queue = new TKeyQueue(QCoreApplication::instance());
    queue->Add(receiver, static_cast<const QKeyEvent&>(*event));
    return true;
}
