// Many generated presses (fixed seed): what must hold for every input.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <typeinfo>

#include "answer_form.h"
#include "answer_test_support.h"

namespace {

// Makes entry texts from well-formed to broken. All draws advance the one random_ state, so
// adding, removing or reordering a draw changes every press after it, although the seed stays the
// same.
class TextGenerator {
public:
    explicit TextGenerator(std::uint64_t seed) : random_(seed) {}

    std::string Text() {
        switch (Pick(6)) {
            case 0: return Number();
            case 1: return Number();
            case 2: return std::string(Pick(3), ' ') + Number() + std::string(Pick(3), ' ');
            case 3: return Junk();
            case 4: return Number() + Junk();
            default: return "";
        }
    }

    bool Flag() { return Pick(2) == 1; }
    // Gives 0 to n - 1; n must not be zero.
    unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

private:
    std::string Digits(unsigned most) {
        std::string digits;
        for (unsigned i = Pick(most + 1); i > 0; --i)
            digits += static_cast<char>('0' + Pick(10));
        return digits;
    }

    // Each part is optional and Digits may return nothing, so the result can also be empty, a lone
    // "-", "." or "1e". Such near-numbers are wanted as input too. One text in three may have up
    // to 30 digits before the separator, the others up to 6.
    std::string Number() {
        std::string text;
        if (Pick(4) == 0) text += "+-"[Pick(2)];
        text += Digits(Pick(3) == 0 ? 30 : 6);
        if (Pick(2) == 0) text += ".,"[Pick(2)] + Digits(12);
        if (Pick(3) == 0) {
            text += "eE"[Pick(2)];
            if (Pick(2) == 0) text += "+-"[Pick(2)];
            text += Pick(8) == 0 ? "5120" : Digits(Pick(5) == 0 ? 12 : 3);
        }
        return text;
    }

    std::string Junk() {
        // The list contains a null byte, so its length comes from sizeof, less the closing null; a
        // string length would stop early. The last two bytes form one Cyrillic letter but are
        // drawn singly, which gives broken UTF-8.
        static const char kBytes[] = "0123456789.,eE+- x\0\xD0\xB9";
        std::string junk;
        for (unsigned i = 1 + Pick(8); i > 0; --i)
            junk += kBytes[Pick(sizeof kBytes - 1)];
        return junk;
    }

    std::mt19937_64 random_;
};

struct Outcome {
    std::string answer;  // or the error's message
    std::string kind;
    std::uint8_t figure;
};

// figure is a copy that ComputeAnswer may change, and the outcome reports it as the call left it,
// after an error too. An exception of a type not listed here escapes and fails the test.
Outcome RunPress(const std::array<std::string, 4>& texts, bool r1, bool n, bool pr, bool pl,
                 bool ob, std::uint8_t figure) {
    try {
        std::string answer = ComputeAnswer(texts, r1, n, pr, pl, ob, figure);
        return {std::move(answer), "answer", figure};
    } catch (const EConvertError& e) {
        return {e.what(), typeid(e).name(), figure};
    } catch (const EInvalidOp& e) {
        return {e.what(), typeid(e).name(), figure};
    } catch (const EOverflow& e) {
        return {e.what(), typeid(e).name(), figure};
    }
}

TEST(ComputeAnswerRandom, EveryPressGivesAnAnswerOrAnErrorAndRepeatsIt) {
    TextGenerator generate(0x0C0FFEE);
    int answers = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::array<std::string, 4> texts = {generate.Text(), generate.Text(), generate.Text(),
                                                  generate.Text()};
        const bool r1 = generate.Pick(5) == 0;
        const bool n = generate.Flag();
        // One quantity is always set, and each of the others joins it once in twenty presses, so
        // combinations are tried as well.
        const unsigned quantity = generate.Pick(3);
        const bool pr = quantity == 0 || generate.Pick(20) == 0;
        const bool pl = quantity == 1 || generate.Pick(20) == 0;
        const bool ob = quantity == 2 || generate.Pick(20) == 0;
        const std::uint8_t figure = static_cast<std::uint8_t>(generate.Pick(12));
        const auto context = [&] {
            return testing::Message()
                   << "texts «" << texts[0] << "» «" << texts[1] << "» «" << texts[2] << "» «"
                   << texts[3] << "» r1=" << r1 << " n=" << n << " pr=" << pr << " pl=" << pl
                   << " ob=" << ob << " figure=" << int(figure);
        };

        const Outcome first = RunPress(texts, r1, n, pr, pl, ob, figure);
        // The same press again: anything the first call left behind that affects the result would
        // show as a difference.
        const Outcome second = RunPress(texts, r1, n, pr, pl, ob, figure);
        ASSERT_EQ(first.answer, second.answer) << context();
        ASSERT_EQ(first.kind, second.kind) << context();
        if (first.kind == "answer") {
            ++answers;
            ASSERT_TRUE(IsAnswerText(first.answer, n ? 10 : 35)) << first.answer << "\n"
                                                                 << context();
            // A successful press with r1 set must leave figure at 1, and without it figure stays
            // as passed. A conversion error must not have changed it at all.
            ASSERT_EQ(first.figure, r1 ? 1 : figure) << context();
        } else if (first.kind == typeid(EConvertError).name()) {
            ASSERT_EQ(first.figure, figure) << context();
        }
        // Every hundredth round repeats a press with a known answer, to show that the random ones
        // before it left no trace. Its 3 spaces and 37 characters make up the 40 that IsAnswerText
        // requires at least.
        if (i % 100 == 0) {
            ASSERT_EQ(Compute(Figure(4, Quantity::kArea, {"1", "1", "1", ""}, false)),
                      Spaced(3, "0.43301270189221930000000000000000000"))
                << "after " << context();
        }
    }
    // Guards against a run in which nearly every press fails and the answer checks are hardly
    // reached: more than a tenth of the 20000 must succeed.
    EXPECT_GT(answers, 2000);
}

}  // namespace
