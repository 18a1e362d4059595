/*
 * Makes one random change to an input, with one of the samples as donor for pieces to insert or
 * append. Input that starts like JSON mostly gets a whole number or text replaced, while other
 * input has bytes overwritten, erased or added. All choices come from the caller's generator, so
 * the same state and the same input give the same change.
 */
#include "soak/fuzz/Target.h"

#include <climits>
#include <cstring>

namespace soak {
namespace {

constexpr long long edgeNumbers[] = {0,     1,      2,     3,     4,       8,       9,           24,      100,
                                     255,   256,    1000,  -1,    -2,      -99,     3636,        3838,    32767,
                                     32768, -32768, 65535, 65536, 1 << 24, INT_MAX, INT_MAX - 1, INT_MIN, UINT_MAX};
constexpr const char* edgeReals[] = {"0.5",   "-0.0",   "1e-45",   "1e-320",  "3e38",    "-3e38",
                                     "1e308", "-1e308", "\"nan\"", "\"inf\"", "\"-inf\""};
constexpr const char* edgeTexts[] = {
    "",      " ", "%s%n%s", "{1}{9}", "\\n\\n", "\\u0000", "a\\u0000b", "\\ud83d\\ude00", "é日本", "/",
    "../..", "&", "1e999",  "-",      "Ctrl+",  "Oak",     "back",      "CheckLock",      "*["};

class Mutation {
public:
    Mutation(std::string& input, std::mt19937& random) : input(input), random(random) {}

    void apply(const std::string& other)
    {
        // Five times in six a JSON text takes this way. The rest falls through to the changes of
        // raw bytes.
        if (input.starts_with('{') && below(6))
            return below(2) ? replaceNumber() : replaceText();
        switch (below(6)) {
        case 0:
            return overwrite(random(), 1);
        case 1: {
            const long long number = pick(edgeNumbers);
            // Writes 1, 2 or 4 bytes of the number, the low ones on a little-endian machine: 65536
            // in 2 bytes becomes 0.
            return overwrite(number, 1 << below(3));
        }
        case 2: {
            // Either 1 to 4 bytes or a stretch of any length. erase() stops at the end of the
            // input by itself.
            const std::size_t length = below(2) ? 1 + below(4) : somewhere();
            return void(input.erase(somewhere(), length));
        }
        case 3: {
            const std::string piece = other.substr(below(other.size() + 1)).substr(0, 1 + below(12));
            return void(input.insert(somewhere(), piece));
        }
        case 4:
            // Appends the donor's last line. The search starts before a final newline: "a\nb\n"
            // gives "b\n". Without an earlier newline, npos + 1 is 0 and the whole donor is added.
            return void(input += other.substr(other.rfind('\n', other.size() - 2) + 1));
        default:
            return replaceNumber();
        }
    }

private:
    struct Span {
        std::size_t start, length;
    };

    // The limit must not be 0, which is why callers add 1 to sizes or check for empty lists first.
    std::size_t below(std::size_t limit) { return random() % limit; }
    std::size_t somewhere() { return below(input.size() + 1); }

    template <class Value, std::size_t count>
    Value pick(const Value (&values)[count])
    {
        return values[below(count)];
    }

    /// Binary formats keep their numbers at the start.
    void overwrite(long long value, std::size_t bytes)
    {
        constexpr std::size_t headerSize = 54;
        // Half of the writes go to an even offset from 0 to 52, where header fields lie. One that
        // would pass the end is left out, so the size never changes here.
        const std::size_t start = below(2) ? somewhere() : below(headerSize / 2) * 2;
        if (start + bytes <= input.size())
            std::memcpy(&input[start], &value, bytes);
    }

    /// A record is mostly changed in its last step, behind the class and the style: what is before is checked at once.
    std::size_t firstToChange()
    {
        // If "state" is missing, rfind() gives npos, the search from there fails too, and the
        // whole input is open to change. One time in ten it is open anyway.
        const std::size_t style = input.find("ulong", input.rfind("\"state\""));
        return style < input.size() && below(10) ? input.find('}', style) : 0;
    }

    void replaceOneOf(const std::vector<Span>& spans, const std::string& replacement)
    {
        if (spans.empty())
            return;
        const Span span = spans[below(spans.size())];
        input.replace(span.start, span.length, replacement);
    }

    void replaceNumber()
    {
        std::vector<Span> found;
        // Each span has at least the character just found, so the loop moves on. "-1e308" is one
        // span, and in "12 mm" the span is "12".
        for (std::size_t at = firstToChange(); (at = input.find_first_of("-0123456789", at)) < input.size();
             at += found.back().length)
            found.push_back({at, std::strspn(&input[at], "-0123456789.e")});
        replaceOneOf(found, below(6) ? std::to_string(pick(edgeNumbers)) : pick(edgeReals));
    }

    /// Keys are left alone.
    void replaceText()
    {
        std::vector<Span> found;
        for (std::size_t open = input.find('"', firstToChange()), close; open < input.size();
             open = input.find('"', close + 1)) {
            close = input.find('"', open + 1);
            if (close == std::string::npos)
                break;
            // A closing quote followed by a colon ends a key. In {"a":"b"} only b is collected. At
            // the end of the input this reads the string's terminating zero.
            if (input[close + 1] != ':')
                found.push_back({open + 1, close - open - 1});
        }
        // One time in eight the text becomes a run of 64 to 8192 letters, the length doubling from
        // step to step.
        replaceOneOf(found, below(8) ? pick(edgeTexts) : std::string(std::size_t{64} << below(8), 'W'));
    }

    std::string& input;
    std::mt19937& random;
};

} // namespace

void mutate(std::string& input, const Samples& samples, std::mt19937& random)
{
    Mutation(input, random).apply(samples[random() % samples.size()]);
}

} // namespace soak
