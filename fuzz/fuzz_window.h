#pragma once

#include "testing/main_window.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzzers share: one main window, loaded and shown on the
// offscreen platform with the tests' pinned font set, that lives for the
// whole run as the real program's does.
MainWindow &fuzzWindow();

// Ends the run with a report when an invariant does not hold, so that
// libFuzzer keeps the input that broke it.
void require(bool holds, const QString &what);

// Reads the fuzzer's bytes front to back; past the end every read gives 0.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Low byte first. Two reads in one expression would come in an order
    // the language leaves open, and a seed would mean what the compiler chose.
    std::uint16_t word()
    {
        const std::uint8_t low = byte();
        const std::uint8_t high = byte();
        return std::uint16_t(low | high << 8);
    }
    // The rest as text: UTF-8 (invalid sequences become U+FFFD) or raw
    // UTF-16 code units, where lone surrogates stay as they are.
    QString rest(bool utf16);

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};
