// The learning platform in a browser: a SCORM 1.2 or SCORM 2004 run-time
// in a frame around the page or in its opener (WebLearningPlatform.js finds
// it and makes the calls). The page reports to it what each version's data
// model names, and keeps the test being answered in its suspend_data.

#include "LearningPlatform.h"

#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" {
// WebLearningPlatform.js. A text returned is the caller's to free().
int fq_platform_connect();
char* fq_platform_get(const char* element);
int fq_platform_set(const char* element, const char* value);
int fq_platform_commit();
int fq_platform_finish();
double fq_platform_session_ms();
double fq_platform_date_ms();
void fq_platform_watch();
}

namespace {

enum class TVersion { None = 0, Scorm12 = 12, Scorm2004 = 2004 };

// The names of one version's data model.
struct TDataModel {
    const char* Entry;
    const char* Status; // whether the attempt is complete
    const char* Exit;
    const char* NormalExit;
    const char* SessionTime;
    const char* ScoreRaw;
    const char* ScoreMin;
    const char* ScoreMax;
    const char* Response; // of an interaction
    const char* Wrong;    // an interaction's result
};

constexpr TDataModel kScorm12 = {"cmi.core.entry",        "cmi.core.lesson_status",
                                 "cmi.core.exit",         "",
                                 "cmi.core.session_time", "cmi.core.score.raw",
                                 "cmi.core.score.min",    "cmi.core.score.max",
                                 "student_response",      "wrong"};
constexpr TDataModel kScorm2004 = {"cmi.entry",     "cmi.completion_status", "cmi.exit",
                                   "normal",        "cmi.session_time",      "cmi.score.raw",
                                   "cmi.score.min", "cmi.score.max",         "learner_response",
                                   "incorrect"};

struct TSession {
    bool LookedFor = false;
    TVersion Version = TVersion::None;
    bool Open = false; // taken in and not yet finished
    bool HandedIn = false;
    std::optional<TKeptTest> Kept; // from the launch before
    std::string KeptText;          // what this launch last kept, but for the time left
    TTestKeeper Keeper;
};

TSession& Session();

const TDataModel& Model() {
    return Session().Version == TVersion::Scorm2004 ? kScorm2004 : kScorm12;
}

std::optional<std::string> Get(const std::string& element) {
    char* value = fq_platform_get(element.c_str());
    if (!value) {
        return std::nullopt;
    }
    std::string text(value);
    std::free(value);
    return text;
}

// A value the platform refuses is left out; the rest is still reported.
void Set(const std::string& element, const std::string& value) {
    fq_platform_set(element.c_str(), value.c_str());
}

// The time as each version writes a length of time: "0000:02:05.30" for
// SCORM 1.2, "PT2M5.3S" for 2004.
std::string SessionTime() {
    const long long centiseconds = std::llround(fq_platform_session_ms() / 10);
    const long long hours = centiseconds / 360000;
    const int minutes = static_cast<int>(centiseconds / 6000 % 60);
    const double seconds = static_cast<double>(centiseconds % 6000) / 100;
    char text[48];
    if (Session().Version == TVersion::Scorm2004) {
        std::snprintf(text, sizeof text, "PT%lldH%dM%.2fS", hours, minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%04lld:%02d:%05.2f", hours, minutes, seconds);
    }
    return text;
}

// A kept test on the platform: the date it was kept, "@", and the test.
std::string SuspendData(const TKeptTest& test) {
    return std::to_string(std::llround(fq_platform_date_ms())) + "@" + KeptTestText(test);
}

// The test kept by the launch before, its time left less the time since.
std::optional<TKeptTest> FromSuspendData(const std::string& data) {
    const std::size_t at = data.find('@');
    if (at == std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const long long keptAt = std::strtoll(data.c_str(), &end, 10);
    std::optional<TKeptTest> test = KeptTestFromText(data.substr(at + 1));
    if (end != data.c_str() + at || !test) {
        return std::nullopt;
    }
    // A date set back gives back no more than the time the test had.
    const long long since = std::llround(fq_platform_date_ms()) - keptAt;
    test->TimeLeft -= std::chrono::milliseconds(since > 0 ? since : 0);
    if (test->TimeLeft.count() < 0) {
        test->TimeLeft = std::chrono::milliseconds(0);
    }
    return test;
}

// A SCORM 2004 fill-in string is one of a list set off by "[,]", and may
// not start with "{", where a language would stand.
std::string FillIn(std::string text) {
    if (Session().Version != TVersion::Scorm2004) {
        return text;
    }
    for (std::size_t at; (at = text.find("[,]")) != std::string::npos;) {
        text.replace(at, 3, "[ ,]");
    }
    return text.starts_with('{') ? " " + text : text;
}

void Connect(TSession& session) {
    session.Version = static_cast<TVersion>(fq_platform_connect());
    if (session.Version == TVersion::None) {
        return;
    }
    session.Open = true;
    const std::string status = Get(Model().Status).value_or("");
    session.HandedIn = session.Version == TVersion::Scorm2004
                           ? status == "completed"
                           : status == "passed" || status == "failed" || status == "completed";
    if (session.HandedIn) {
        return;
    }
    if (Get(Model().Entry).value_or("") == "resume") {
        session.Kept = FromSuspendData(Get("cmi.suspend_data").value_or(""));
    }
    Set(Model().Status, "incomplete");
    fq_platform_watch();
}

// The platform is looked for once, when first asked about.
TSession& Session() {
    static TSession session;
    if (!session.LookedFor) {
        session.LookedFor = true;
        Connect(session);
    }
    return session;
}

// Keeps the test being answered, if it changed; returns whether one is.
bool Keep(TSession& session) {
    if (!session.Open || session.HandedIn || !session.Keeper) {
        return false;
    }
    const std::optional<TKeptTest> test = session.Keeper();
    if (!test) {
        return false;
    }
    // The date it is kept on and its time left make its deadline, which
    // does not move: kept again, it would be as it was.
    TKeptTest content = *test;
    content.TimeLeft = {};
    const std::string text = KeptTestText(content);
    if (text != session.KeptText) {
        Set("cmi.suspend_data", SuspendData(*test));
        // Kept, the test is to be resumed however this launch ends.
        Set(Model().Exit, "suspend");
        fq_platform_commit();
        session.KeptText = text;
    }
    return true;
}

void Finish(TSession& session) {
    Set(Model().SessionTime, SessionTime());
    fq_platform_commit();
    fq_platform_finish();
    session.Open = false;
}

} // namespace

extern "C" {

// Every second while a test is kept.
EMSCRIPTEN_KEEPALIVE void fq_on_platform_keep() {
    Keep(Session());
}

// The page is left: a test being answered is kept for the next launch.
EMSCRIPTEN_KEEPALIVE void fq_on_platform_leave() {
    TSession& session = Session();
    if (!session.Open) {
        return;
    }
    if (!Keep(session) && !session.HandedIn) {
        Set(Model().Exit, session.KeptText.empty() ? "" : "suspend");
    }
    Finish(session);
}
}

bool PlatformPresent() {
    return Session().Version != TVersion::None;
}

bool PlatformHandedIn() {
    return Session().HandedIn;
}

std::optional<TKeptTest> PlatformKeptTest() {
    return Session().Kept;
}

void PlatformKeepTests(TTestKeeper keeper) {
    Session().Keeper = std::move(keeper);
}

void PlatformHandIn(const TTestResult& result) {
    TSession& session = Session();
    if (!session.Open || session.HandedIn) {
        return;
    }
    const TDataModel& model = Model();
    const bool scorm2004 = session.Version == TVersion::Scorm2004;
    Set(model.ScoreRaw, std::to_string(result.Score));
    Set(model.ScoreMin, "0");
    Set(model.ScoreMax, "100");
    if (scorm2004) {
        char scaled[16];
        std::snprintf(scaled, sizeof scaled, "%.2f", result.Score / 100.0);
        Set("cmi.score.scaled", scaled);
        Set("cmi.success_status", result.Passed ? "passed" : "failed");
        Set("cmi.completion_status", "completed");
    } else {
        Set("cmi.core.lesson_status", result.Passed ? "passed" : "failed");
    }
    for (std::size_t i = 0; i < result.Interactions.size(); ++i) {
        const TInteraction& exercise = result.Interactions[i];
        const std::string prefix = "cmi.interactions." + std::to_string(i) + ".";
        Set(prefix + "id", "exercise-" + std::to_string(exercise.Number));
        Set(prefix + "type", "fill-in");
        if (scorm2004) {
            Set(prefix + "description", exercise.Description);
        }
        Set(prefix + model.Response, FillIn(exercise.Response));
        Set(prefix + "correct_responses.0.pattern", FillIn(exercise.Pattern));
        Set(prefix + "result", exercise.Correct ? "correct" : model.Wrong);
    }
    // The attempt is over: nothing is to be resumed.
    if (!session.KeptText.empty()) {
        Set("cmi.suspend_data", "");
    }
    Set(model.Exit, model.NormalExit);
    session.HandedIn = true;
    Finish(session);
}
