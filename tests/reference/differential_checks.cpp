/*
 * Each check runs one input through the program and the MPFR reference, brings both results to the
 * same form and compares them. Agreement gives an empty optional, and a difference gives the
 * report text. For presses and for the number checks, exceptions from the program become fault
 * values first, so a failure is compared just as an answer is. Number results are compared as raw
 * extended bits, and answers as whole strings.
 */
#include "differential_checks.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "calculation.h"

namespace differential {

namespace {

using mpfr_reference::ExtendedBits;
using mpfr_reference::Fault;

// One side's result for a press. The defaulted comparison covers all four members, so after an
// overflow the reference must leave the answer empty and the field 0 to match the program's side.
struct Outcome {
    Fault fault = Fault::kNone;
    std::string answer;  // the answer text, or what went wrong
    int field = 0;
    std::uint8_t figure = 0;

    bool operator==(const Outcome&) const = default;
};

std::string Describe(const Outcome& outcome) {
    std::ostringstream text;
    if (outcome.fault == Fault::kNone)
        text << "\"" << outcome.answer << "\"";
    else
        text << mpfr_reference::FaultName(outcome.fault);
    if (outcome.fault == Fault::kConvertError)
        text << " field " << outcome.field << " text " << outcome.answer;
    // Without the cast the stream would write the byte as a character.
    text << ", figure " << int(outcome.figure);
    return text.str();
}

ExtendedBits BitsOf(orvanta::Extended value) { return {value.SignExponent(), value.Significand()}; }

// Built from the two raw words, so no decimal or double conversion can alter the operand on its
// way to the program.
orvanta::Extended ValueOf(ExtendedBits bits) {
    return orvanta::Extended::FromBits(bits.signExponent, bits.significand);
}

// The program's number outcome; any other exception is named in `unexpected`.
template <typename Call>
mpfr_reference::NumberOutcome RunNumber(Call call, std::string& unexpected) {
    try {
        return {Fault::kNone, BitsOf(call())};
    } catch (const EOverflow&) {
        return {Fault::kOverflow, {}};
    } catch (const std::exception& e) {
        unexpected = e.what();
        return {Fault::kInvalidOp, {}};
    }
}

std::string Describe(const mpfr_reference::NumberOutcome& outcome) {
    return outcome.fault == Fault::kNone ? mpfr_reference::Describe(outcome.value)
                                         : mpfr_reference::FaultName(outcome.fault);
}

// The values count only when both sides succeeded; two equal faults match whatever bits came with
// them.
bool Same(const mpfr_reference::NumberOutcome& a, const mpfr_reference::NumberOutcome& b) {
    return a.fault == b.fault && (a.fault != Fault::kNone || a.value == b.value);
}

std::optional<std::string> Mismatch(const std::string& inputs, const std::string& expected,
                                    const std::string& actual) {
    return "inputs:   " + inputs + "\nexpected: " + expected +
           " (MPFR reference)\nactual:   " + actual + " (program)";
}

}  // namespace

// Nine zeros become "" + 9 × "0" + "", while seven stay as they are.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i])
            ++run;
        // Unsigned, because a negative char would be widened with its sign and 0xD0 would print as
        // \xFFFFFFD0.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char piece[16];
        // Quotes and backslashes go out as hex too, since bare ones would end or alter the
        // literal.
        if (c >= 32 && c < 127 && c != '"' && c != '\\')
            std::snprintf(piece, sizeof piece, "%c", c);
        else
            std::snprintf(piece, sizeof piece, "\\x%02X", c);
        if (run >= 8) {
            out += "\" + " + std::to_string(run) + " × \"" + piece + "\" + \"";
            i += run;
        } else {
            out += piece;
            ++i;
        }
    }
    return out + "\"";
}

std::optional<std::string> CheckPress(const PressInputs& press) {
    const mpfr_reference::AnswerOutcome reference = mpfr_reference::ComputeAnswer(
        press.texts, press.r1, press.n, press.pr, press.pl, press.ob, press.figure);
    // The reference's field counts from 1, so field 1 is texts[0]. Both sides quote the offending
    // text, which keeps the comparison and the report in one form.
    const Outcome expected{reference.fault,
                           reference.fault == Fault::kConvertError
                               ? Quoted(press.texts[static_cast<std::size_t>(reference.field - 1)])
                               : reference.answer,
                           reference.field, reference.figure};
    Outcome actual;
    // The code goes in through actual, so what it holds after the call, even one that throws, is
    // compared with the reference's figure.
    actual.figure = press.figure;
    try {
        actual.answer = ComputeAnswer(press.texts, press.r1, press.n, press.pr, press.pl, press.ob,
                                      actual.figure);
    } catch (const EConvertError& e) {
        actual.fault = Fault::kConvertError;
        actual.field = e.field();
        actual.answer = Quoted(e.text());
    } catch (const EOverflow&) {
        actual.fault = Fault::kOverflow;
    } catch (const EInvalidOp&) {
        actual.fault = Fault::kInvalidOp;
    } catch (const std::exception& e) {
        // The added text keeps this outcome from equalling an expected invalid operation whose
        // answer is empty.
        actual.fault = Fault::kInvalidOp;
        actual.answer = std::string("unexpected exception: ") + e.what();
    }
    if (actual == expected) return std::nullopt;
    std::ostringstream inputs;
    inputs << "texts {" << Quoted(press.texts[0]) << ", " << Quoted(press.texts[1]) << ", "
           << Quoted(press.texts[2]) << ", " << Quoted(press.texts[3]) << "} r1=" << press.r1
           << " n=" << press.n << " pr=" << press.pr << " pl=" << press.pl << " ob=" << press.ob
           << " figure=" << int(press.figure);
    return Mismatch(inputs.str(), Describe(expected), Describe(actual));
}

std::optional<std::string> CheckTextToNumber(const std::string& text) {
    const mpfr_reference::NumberOutcome expected = mpfr_reference::TextToNumber(text);
    std::string unexpected;
    const mpfr_reference::NumberOutcome actual =
        RunNumber([&] { return TextToNumber(text); }, unexpected);
    // A nonempty exception text is a mismatch even when the reference failed with an invalid
    // operation as well.
    if (unexpected.empty() && Same(expected, actual)) return std::nullopt;
    return Mismatch("TextToNumber(" + Quoted(text) + ")", Describe(expected),
                    unexpected.empty() ? Describe(actual) : "exception " + unexpected);
}

std::optional<std::string> CheckScaleByPowerOfTen(ExtendedBits x, int k) {
    const mpfr_reference::NumberOutcome expected = mpfr_reference::ScaleByPowerOfTen(x, k);
    std::string unexpected;
    const mpfr_reference::NumberOutcome actual =
        RunNumber([&] { return ScaleByPowerOfTen(ValueOf(x), k); }, unexpected);
    if (unexpected.empty() && Same(expected, actual)) return std::nullopt;
    return Mismatch(
        "ScaleByPowerOfTen(" + mpfr_reference::Describe(x) + ", " + std::to_string(k) + ")",
        Describe(expected), unexpected.empty() ? Describe(actual) : "exception " + unexpected);
}

std::optional<std::string> CheckNumberToText(ExtendedBits value, int decimals) {
    // No exception is turned into an outcome here; one thrown by either side passes on to the
    // caller. Whole strings are compared, so any padding counts.
    const std::string expected = mpfr_reference::NumberToText(value, 40, decimals);
    const std::string actual = NumberToText(ValueOf(value), 40, decimals);
    if (expected == actual) return std::nullopt;
    return Mismatch("NumberToText(" + mpfr_reference::Describe(value) + ", 40, " +
                        std::to_string(decimals) + ")",
                    "\"" + expected + "\"", "\"" + actual + "\"");
}

}  // namespace differential
