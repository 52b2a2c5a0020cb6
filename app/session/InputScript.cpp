/*
 * Turns input script text into a list of events sorted by time. LoadInputScript reads the file up
 * to a size limit and hands its bytes to ParseInputScript, which cuts them into lines and feeds
 * these in order to a single LineParser. That parser carries the previous line's time and the
 * table of click paths from line to line, so one instance serves one script from top to bottom.
 * The first fault throws InputScriptError, so a caller gets a whole script or none.
 */
#include "app/session/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "app/session/KeyNames.h"
#include "platform/core/MessageText.h"

namespace app {

namespace {

using Verb = InputEvent::Verb;

// A carriage return is not a blank here, so ParseInputScript has to cut it off the line end before
// parsing.
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Runs of blanks give no empty words. The words are views into `s` and live only as long as its
// text.
std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while ((i = s.find_first_not_of(kBlanks, i)) != std::string_view::npos) {
        size_t end = s.find_first_of(kBlanks, i);
        if (end == std::string_view::npos) end = s.size();
        words.push_back(s.substr(i, end - i));
        i = end;
    }
    return words;
}

// std::from_chars takes no leading '+', so one is dropped first. The end check refuses trailing
// text such as "1.5s", and isfinite refuses the "inf" and "nan" that from_chars accepts. `out` may
// have changed even when this returns false.
bool ParseNumber(std::string_view text, double& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

struct VerbInfo {
    std::string_view name;
    Verb verb;
};
// "hold" shares Verb::Down with "down", so Parse must tell it apart by name before it switches on
// the verb.
constexpr VerbInfo kVerbs[] = {
    {"down", Verb::Down},       {"up", Verb::Up},       {"move", Verb::Move},     {"tap", Verb::Tap},
    {"hold", Verb::Down},       {"click", Verb::Click}, {"keydown", Verb::KeyDown},
    {"keyup", Verb::KeyUp},     {"start", Verb::Start},
};

/// Parses one line at a time, remembering the previous line's time for relative times.
class LineParser {
public:
    LineParser(std::string source, std::vector<std::string>& paths) : source_(std::move(source)), paths_(paths) {}

    // Appends no event for a blank or comment line, two for a hold and one for the other verbs.
    // Lines must come in file order, because relative times build on the line before.
    void Parse(std::string_view line, int lineNumber, std::vector<InputEvent>& out) {
        lineNumber_ = lineNumber;
        std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#') return;

        size_t timeEnd = content.find_first_of(kBlanks);
        if (timeEnd == std::string_view::npos) Fail("a time needs a verb after it");
        InputEvent event;
        event.line = lineNumber;
        event.timeSec = ParseTime(content.substr(0, timeEnd));

        std::string_view rest = Trim(content.substr(timeEnd));
        // With no arguments find_first_of gives npos, which min turns into the length of `rest`.
        size_t verbEnd = std::min(rest.find_first_of(kBlanks), rest.size());
        std::string_view verbName = rest.substr(0, verbEnd);
        // The arguments are kept both as raw text and as words: a click's object path may contain
        // blanks, so it uses the raw text.
        std::string_view argsText = Trim(rest.substr(verbEnd));
        std::vector<std::string_view> args = SplitWords(argsText);

        auto info = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](auto& v) { return v.name == verbName; });
        if (info == std::end(kVerbs))
            Fail("unknown verb '" + engine::ShownInMessage(verbName) +
                 "' (expected down, up, move, tap, hold, click, keydown, keyup or start)");
        event.verb = info->verb;

        if (verbName == "hold") {
            ExpectCount(verbName, args, 3, "X, Y and a duration in seconds");
            event.position = ParsePosition(args);
            event.hasPosition = true;
            double durationSec = 0;
            if (!ParseNumber(args[2], durationSec) || durationSec <= 0)
                Fail("hold duration '" + engine::ShownInMessage(args[2]) + "' is not a positive number of seconds");
            // The release copies the press's position and line number. "2 hold 10 20 0.5" gives
            // Down at 2 and Up at 2.5, while the previous time stays 2, so "+0.1" on the next line
            // means 2.1, ahead of the release.
            InputEvent release = event;
            release.verb = Verb::Up;
            release.timeSec = event.timeSec + durationSec;
            if (!std::isfinite(release.timeSec))
                Fail("hold duration '" + engine::ShownInMessage(args[2]) + "' ends past any number of seconds");
            out.push_back(event);
            out.push_back(release);
            return;
        }
        switch (event.verb) {
            case Verb::Down:
            case Verb::Move:
            case Verb::Tap:
                // The count is checked first because ParsePosition reads args[0] and args[1]
                // unchecked.
                ExpectCount(verbName, args, 2, "X and Y");
                event.position = ParsePosition(args);
                event.hasPosition = true;
                break;
            case Verb::Up:
                if (!args.empty()) {
                    ExpectCount(verbName, args, 2, "no position or X and Y");
                    event.position = ParsePosition(args);
                    event.hasPosition = true;
                }
                break;
            case Verb::Click:
                if (argsText.empty()) Fail("'click' needs the object path of a button");
                event.pathIndex = PathIndex(argsText);
                break;
            case Verb::KeyDown:
            case Verb::KeyUp: {
                ExpectCount(verbName, args, 1, "a key name");
                auto key = KeyCodeFromName(args[0]);
                if (!key) Fail("unknown key '" + engine::ShownInMessage(args[0]) + "' (key names: A to Z, Alpha0 to Alpha9, Space, Return, Escape, LeftShift, RightShift, LeftControl, UpArrow, DownArrow, LeftArrow, RightArrow)");
                event.key = *key;
                break;
            }
            case Verb::Start:
                ExpectCount(verbName, args, 0, "no arguments");
                break;
        }
        out.push_back(std::move(event));
    }

private:
    // Being noreturn, it lets callers go on to use what they just tested, such as `info` or `key`.
    [[noreturn]] void Fail(const std::string& message) const {
        throw InputScriptError(source_ + ":" + std::to_string(lineNumber_) + ": " + message);
    }

    // Needs non-empty text and must run once per line, since it moves previousSec_ forward. After
    // a line at 1.5, "+0.5" gives 2 and "1.5" is accepted as equal, but "1.2" fails. The sign
    // check also stops "+-0.5", which ParseNumber reads as -0.5.
    double ParseTime(std::string_view text) {
        bool relative = text.front() == '+';
        double value = 0;
        if (!ParseNumber(text, value) || value < 0)
            Fail("time '" + engine::ShownInMessage(text) + "' is not a number of seconds (write 1.5, or +0.5 for after the previous line)");
        double timeSec = relative ? previousSec_ + value : value;
        if (!std::isfinite(timeSec))
            Fail("time '" + engine::ShownInMessage(text) + "' adds up past any number of seconds");
        if (timeSec < previousSec_)
            Fail("time " + engine::ShownInMessage(text) + " is before the previous line's time; lines go in time order");
        previousSec_ = timeSec;
        return timeSec;
    }

    engine::Vector2 ParsePosition(const std::vector<std::string_view>& args) const {
        double x = 0, y = 0;
        if (!ParseNumber(args[0], x) || !ParseNumber(args[1], y))
            Fail("position '" + engine::ShownInMessage(args[0]) + " " + engine::ShownInMessage(args[1]) + "' is not two numbers of pixels");
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    void ExpectCount(std::string_view verb, const std::vector<std::string_view>& args, size_t count,
                     std::string_view what) const {
        if (args.size() != count)
            Fail("'" + std::string(verb) + "' takes " + std::string(what) + ", got " + std::to_string(args.size()) +
                 (args.size() == 1 ? " value" : " values"));
    }

    /// Each path is kept once, however many lines click it.
    std::uint32_t PathIndex(std::string_view path) {
        // The candidate index is the size of paths_ before the push, so the map and the list stay
        // in step: clicks on A, B, A get 0, 1, 0.
        auto [at, added] = pathIndices_.try_emplace(std::string(path), static_cast<std::uint32_t>(paths_.size()));
        if (added) paths_.push_back(at->first);
        return at->second;
    }

    std::string source_;
    // Refers to the script's own list, which must outlive the parser.
    std::vector<std::string>& paths_;
    std::unordered_map<std::string, std::uint32_t> pathIndices_;
    int lineNumber_ = 0;
    // Starts at 0, so a relative time on the first timed line counts from the start of the run's
    // clock.
    double previousSec_ = 0;
};

}  // namespace

InputScript ParseInputScript(std::string_view text, std::string source) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors write
    InputScript script;
    script.source = engine::ShownInMessage(source);
    LineParser parser(script.source, script.paths);
    // Room for as many events as the text could hold ("0 up" and its line end are 5 bytes, a hold's
    // two events take 13) up front: the list is never copied as it grows, and the room no line
    // fills is never touched, so it costs no memory.
    script.events.reserve(text.size() / 5 + 1);
    int lineNumber = 0;
    size_t begin = 0;
    // `<=` lets empty text, or text ending in a newline, give one last empty line, which Parse
    // skips. For "0 up\n" begin goes 0, 5, 6 and the loop ends. Blank and comment lines still
    // count, so messages show the file's own line numbers.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        parser.Parse(line, ++lineNumber, script.events);
        begin = end + 1;
    }
    // A hold's release may fall after later lines (a sorted list is left as it is: no buffer).
    auto byTime = [](const InputEvent& a, const InputEvent& b) { return a.timeSec < b.timeSec; };
    // "1 hold 5 5 2" followed by "2 tap 5 5" is written as times 1, 3, 2 and sorted to 1, 2, 3.
    // The sort must be stable so that events at equal times keep their written order.
    if (!std::is_sorted(script.events.begin(), script.events.end(), byTime))
        std::stable_sort(script.events.begin(), script.events.end(), byTime);
    return script;
}

InputScript LoadInputScript(const std::string& path) {
    const std::string shownPath = engine::ShownInMessage(path);
    std::error_code ignored;
    // Tested before opening because some platforms open a folder as a stream and fail only on
    // reading. With the error_code overload a failed test counts as "not a folder" and the open
    // below reports the trouble.
    if (std::filesystem::is_directory(path, ignored)) throw InputScriptError(shownPath + ": is a folder, not an input file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw InputScriptError(shownPath + ": cannot open the input file");
    // At most one byte past the limit: enough to tell a file too large, whatever stream it is.
    std::string text;
    char buffer[64 * 1024];
    while (text.size() <= kLargestInputScriptBytes && file) {
        file.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, kLargestInputScriptBytes + 1 - text.size())));
        // The last read usually comes up short and sets the fail state, which ends the loop;
        // gcount still tells how many bytes arrived.
        text.append(buffer, static_cast<size_t>(file.gcount()));
    }
    // Only bad() means a read error here, as reaching the end of the file sets the fail bit too.
    if (file.bad()) throw InputScriptError(shownPath + ": cannot read the input file");
    if (text.size() > kLargestInputScriptBytes)
        throw InputScriptError(shownPath + ": larger than " + std::to_string(kLargestInputScriptBytes >> 20) +
                               " MB; not an input script");
    // Passes the raw path, since ParseInputScript makes it fit for messages itself.
    return ParseInputScript(text, path);
}

}  // namespace app
// At 5 bytes for the shortest event line, 64 MB of text holds about 13.4 million events, or
// roughly 430 MB at 32 bytes each. A larger InputEvent raises that in proportion.
static_assert(sizeof(app::InputEvent) <= 32, "an event is 32 bytes: the largest script read stays within a few hundred MB");
