#include "mci_command.h"

#include <vector>

namespace platform::mci {
namespace {

struct Token {
    QString text;
    qsizetype bang = -1;  // first '!' outside quotes, which splits device from file
    bool quoted = false;  // any part was quoted: then it is never a keyword
};

// Splits on blanks outside quotes. Quoted and bare parts that touch form one word, so
// sequencer!"a b.mid" is a single word with its '!' outside the quotes.
std::optional<std::vector<Token>> tokenize(const QString& text) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        while (i < n && text[i].isSpace()) {
            ++i;
        }
        if (i >= n) {
            return tokens;
        }
        Token token;
        while (i < n && !text[i].isSpace()) {
            if (text[i] == u'"') {
                token.quoted = true;
                ++i;
                bool closed = false;
                while (i < n) {
                    const QChar c = text[i++];
                    if (c == u'"') {
                        closed = true;
                        break;
                    }
                    // Only \" and \\ are escapes; any other backslash is kept, so a
                    // hand-written Windows-style path still reads as typed.
                    if (c == u'\\' && i < n && (text[i] == u'"' || text[i] == u'\\')) {
                        token.text += text[i++];
                    } else {
                        token.text += c;
                    }
                }
                if (!closed) {
                    return std::nullopt;
                }
            } else {
                if (text[i] == u'!' && token.bang < 0) {
                    token.bang = token.text.size();
                }
                token.text += text[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
}

bool isKeyword(const Token& token, const char* word) {
    return !token.quoted && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<Command> parseCommand(const QString& text) {
    const auto tokens = tokenize(text);
    if (!tokens || tokens->empty() || (*tokens)[0].quoted) {
        return std::nullopt;
    }
    const std::vector<Token>& t = *tokens;
    Command cmd;
    cmd.verb = t[0].text.toLower();
    if (cmd.verb == u"open") {
        if (t.size() != 4 || t[1].bang <= 0 || !isKeyword(t[2], "alias") || t[3].text.isEmpty()) {
            return std::nullopt;
        }
        cmd.device = t[1].text.left(t[1].bang).toLower();
        cmd.element = t[1].text.mid(t[1].bang + 1);
        cmd.alias = t[3].text;
        if (cmd.element.isEmpty()) {
            return std::nullopt;
        }
        return cmd;
    }
    if (cmd.verb == u"play" || cmd.verb == u"stop" || cmd.verb == u"close") {
        if (t.size() != 2 || t[1].text.isEmpty()) {
            return std::nullopt;
        }
        cmd.alias = t[1].text;
        return cmd;
    }
    if (cmd.verb == u"info") {
        if (t.size() != 3 || !isKeyword(t[2], "file")) {
            return std::nullopt;
        }
        cmd.alias = t[1].text;
        cmd.item = QStringLiteral("file");
        return cmd;
    }
    return std::nullopt;
}

}  // namespace platform::mci
