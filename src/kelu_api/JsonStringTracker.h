#pragma once

namespace kelu {

// Follows a JSON text byte by byte and says which bytes belong to a string (its quotes
// included), so that a scan for structure or numbers skips whatever strings hold.
class JsonStringTracker {
public:
    // Whether `c`, the next byte of the text, is part of a string.
    bool inString(char c) {
        if (m_inString) {
            if (m_escaped)
                m_escaped = false;
            else if (c == '\\')
                m_escaped = true;
            else if (c == '"')
                m_inString = false;
            return true;
        }
        m_inString = c == '"';
        return m_inString;
    }

private:
    bool m_inString = false;
    bool m_escaped = false;
};

} // namespace kelu
