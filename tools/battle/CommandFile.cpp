/*
 * Turns the text of a command file into a list of commands, one for each line that is neither
 * blank nor a comment. ParseCommands counts and splits the lines and hands each one's words to
 * ParseLine, which picks the kind by the first word, checks the word count and then converts the
 * arguments. The line number travels along, so a fault can name its line. The first bad line
 * throws, and no commands are returned.
 */
#include "tools/battle/CommandFile.h"

#include <charconv>
#include <sstream>

#include "core/EnumNames.h"

namespace korv::battle {

namespace {

// Splits at any run of white space, so tabs, indentation and the carriage return of a CRLF file
// never reach a word.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word must be one number that fits 32 bits: "7" and "-7" pass, while "7x" leaves a
// rest, "+7" has a sign from_chars does not take, and "99999999999" is out of range.
int32_t Int(const std::string& word, int32_t line) {
    int32_t value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) throw CommandFileError{line, "\"" + word + "\" is not a whole number"};
    return value;
}

KorvaneServer::UnitDirection Direction(const std::string& word, int32_t line) {
    KorvaneServer::UnitDirection d{};
    if (!korv::EnumTryParse(word, d))
        throw CommandFileError{line, "\"" + word + "\" is not a direction (Up, Down, Right, Left)"};
    return d;
}

// The bounds count the verb itself, the message does not: with 4 and 5, "use 1 2" has three words
// and is told that "use" takes 3 or 4 arguments.
void Arity(const std::vector<std::string>& w, size_t least, size_t most, int32_t line) {
    if (w.size() < least || w.size() > most)
        throw CommandFileError{line, "\"" + w[0] + "\" takes " +
                                         (least == most ? std::to_string(least - 1)
                                                        : std::to_string(least - 1) + " or " + std::to_string(most - 1)) +
                                         " arguments"};
}

// Needs at least one word, which ParseCommands ensures. Only the form is checked here, so an index
// or slot of any size passes.
Command ParseLine(const std::vector<std::string>& w, int32_t line) {
    Command c;
    c.line = line;
    const std::string& verb = w[0];
    if (verb == "use" || verb == "move") {
        Arity(w, 4, 5, line);
        c.kind = verb == "use" ? Command::Kind::Use : Command::Kind::Move;
        c.index = Int(w[1], line);
        c.second = Int(w[2], line);
        c.j = Int(w[3], line);
        // The optional fifth word means a number for "use" but a direction for "move"; without it
        // both fields stay empty.
        if (w.size() == 5) {
            if (c.kind == Command::Kind::Use) c.qte = Int(w[4], line);
            else c.direction = Direction(w[4], line);
        }
    } else if (verb == "equip" || verb == "reload") {
        Arity(w, 3, 3, line);
        c.kind = verb == "equip" ? Command::Kind::Equip : Command::Kind::Reload;
        c.index = Int(w[1], line);
        c.second = Int(w[2], line);
    } else if (verb == "drop") {
        Arity(w, 3, 3, line);
        c.kind = Command::Kind::Drop;
        c.index = Int(w[1], line);
        c.second = Int(w[2], line);
    } else if (verb == "turn") {
        Arity(w, 2, 2, line);
        c.kind = Command::Kind::Turn;
        c.direction = Direction(w[1], line);
    } else if (verb == "end") {
        Arity(w, 1, 1, line);
        c.kind = Command::Kind::End;
    } else {
        throw CommandFileError{line, "unknown command \"" + verb + "\""};
    }
    return c;
}

}  // namespace

std::vector<Command> ParseCommands(const std::string& text) {
    std::vector<Command> commands;
    std::istringstream in(text);
    int32_t lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the skip below, so blank lines and comments keep the numbers in step with
        // the file.
        ++lineNumber;
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        commands.push_back(ParseLine(w, lineNumber));
    }
    return commands;
}

}  // namespace korv::battle
