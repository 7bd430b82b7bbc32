// Runs the real PDF readers and turns their answers into values the tests compare.
#include "pdf_readers.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace orvanta::pdf::test {

// Runs the command through the shell, so every path in it must pass through Quote. Standard error
// is either merged into the output or discarded. The output is read in 4096-byte chunks until end
// of file. The exit code is -1 when the process did not end by exiting, for example when a signal
// killed it.
CommandResult RunCommand(const std::string& command, bool withErrors)
{
    std::FILE* pipe = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer;
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), count);
    // pclose waits for the child, so the status is final and all output has been read before it is
    // decoded.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Wraps the path in single quotes, inside which the shell expands nothing. Each embedded quote
// closes the quoted run, adds an escaped quote and reopens it. For example, it's becomes
// 'it'\''s'.
std::string Quote(const std::string& path)
{
    std::string quoted = "'";
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    // Opened in binary mode so that CRLF line ends and stream bytes come back exactly as written;
    // throws when the file cannot be opened.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string ObjectBody(const std::string& file, int number)
{
    // The head has CRLF on both sides, so the match works only on the writer's line ends. The
    // leading CRLF also keeps "112 0 obj" from matching object 12. For number 7 the head is "\r\n7
    // 0 obj\r\n".
    const std::string head = "\r\n" + std::to_string(number) + " 0 obj\r\n";
    const std::size_t start = file.find(head);
    if (start == std::string::npos)
        return "";
    const std::size_t body = start + head.size();
    // If no "endobj" follows, find gives npos and the length wraps round, so substr takes the rest
    // of the file.
    return file.substr(body, file.find("endobj\r\n", body) - body);
}

std::string QpdfProblems(const std::filesystem::path& path)
{
    const CommandResult result = RunCommand("qpdf --check " + Quote(path.string()));
    // The file counts as clean only when three things hold: exit status 0, no "WARNING" anywhere
    // in the output, and qpdf's success line present.
    const bool clean =
        result.ExitCode == 0 && result.Output.find("WARNING") == std::string::npos &&
        result.Output.find("No syntax or stream encoding errors") != std::string::npos;
    return clean ? std::string() : result.Output;
}

std::map<std::string, std::string> PdfInfo(const std::filesystem::path& path)
{
    const CommandResult result = RunCommand("pdfinfo " + Quote(path.string()));
    if (result.ExitCode != 0)
        throw std::runtime_error("pdfinfo failed: " + result.Output);
    std::map<std::string, std::string> info;
    std::istringstream lines(result.Output);
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the first colon only, so a value that holds colons, such as a date, keeps
        // them. Lines without a colon are skipped, and a repeated key keeps its last value.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        // Skips pdfinfo's alignment padding: "Pages:          3" gives the key "Pages" and the
        // value "3".
        const std::size_t value = line.find_first_not_of(' ', colon + 1);
        info[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    return info;
}

int MutoolPageCount(const std::filesystem::path& path)
{
    const CommandResult result = RunCommand("mutool info " + Quote(path.string()));
    std::smatch match;
    static const std::regex pages(R"(Pages: (\d+))");
    // The count comes from the first "Pages: N" in the output; a failed run or an output without
    // that line throws.
    if (result.ExitCode != 0 || !std::regex_search(result.Output, match, pages))
        throw std::runtime_error("mutool info failed: " + result.Output);
    return std::stoi(match[1]);
}

std::string DecodedStream(const std::filesystem::path& path, int object)
{
    // qpdf writes the stream with its filters applied, so the result is the decoded bytes rather
    // than the raw ones.
    const CommandResult result = RunCommand("qpdf --show-object=" + std::to_string(object) +
                                            " --filtered-stream-data " + Quote(path.string()));
    if (result.ExitCode != 0)
        throw std::runtime_error("qpdf cannot decode object " + std::to_string(object) + ": " +
                                 result.Output);
    return result.Output;
}

std::string MutoolDecodedStream(const std::filesystem::path& path, int object)
{
    // Standard output only: mupdf's warnings must not be taken for stream data.
    const CommandResult result =
        RunCommand("mutool show -b " + Quote(path.string()) + " " + std::to_string(object), false);
    if (result.ExitCode != 0)
        throw std::runtime_error("mutool cannot decode object " + std::to_string(object));
    return result.Output;
}

std::vector<std::string> PageContents(const std::filesystem::path& path)
{
    const CommandResult result = RunCommand("qpdf --show-pages " + Quote(path.string()));
    if (result.ExitCode != 0)
        throw std::runtime_error("qpdf --show-pages failed: " + result.Output);
    std::vector<std::string> contents;
    std::istringstream lines(result.Output);
    std::string line;
    // In --show-pages output, each "page N: " line opens a new entry. The indented "N 0 R" lines
    // under it name that page's content streams.
    static const std::regex page(R"(^page \d+: )");
    static const std::regex stream(R"(^\s+(\d+) 0 R$)");
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, page))
            contents.emplace_back();
        else if (std::regex_match(line, match, stream) && !contents.empty())
            contents.back() += DecodedStream(path, std::stoi(match[1]));
    }
    return contents;
}

namespace {
// pdftotext -bbox writes its words as XHTML text.
std::string XmlUnescape(std::string text)
{
    // "&amp;" comes last so that "&amp;lt;" becomes "&lt;" and not "<".
    static const std::pair<std::string_view, std::string_view> Entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : Entities)
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, entity.size(), character);
    return text;
}
} // namespace

std::vector<WordBox> WordBoxes(const std::filesystem::path& path, int page)
{
    const std::string number = std::to_string(page);
    // -f and -l name the same page, so only that page is converted. "-" sends the XHTML to
    // standard output, and warnings are dropped so that only the markup is parsed.
    const CommandResult result = RunCommand("pdftotext -f " + number + " -l " + number + " -bbox " +
                                                Quote(path.string()) + " -",
                                            false);
    if (result.ExitCode != 0)
        throw std::runtime_error("pdftotext -bbox failed");
    static const std::regex word(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<WordBox> words;
    for (auto it = std::sregex_iterator(result.Output.begin(), result.Output.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back({XmlUnescape((*it)[5].str()), std::stod((*it)[1]), std::stod((*it)[2]),
                         std::stod((*it)[3]), std::stod((*it)[4])});
    return words;
}

std::vector<std::vector<WordBox>> WordBoxesOfPages(const std::filesystem::path& path)
{
    const CommandResult result =
        RunCommand("pdftotext -bbox " + Quote(path.string()) + " -", false);
    if (result.ExitCode != 0)
        throw std::runtime_error("pdftotext -bbox failed");
    // A single pass over both kinds of token keeps each word with the page it appears under.
    static const std::regex item(
        R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    std::vector<std::vector<WordBox>> pages;
    for (auto it = std::sregex_iterator(result.Output.begin(), result.Output.end(), item);
         it != std::sregex_iterator(); ++it) {
        // Only the "<page " branch leaves group 1 unmatched, so that case starts a new page.
        if (!(*it)[1].matched) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            throw std::runtime_error("pdftotext -bbox gave a word outside a page");
        pages.back().push_back({XmlUnescape((*it)[5].str()), std::stod((*it)[1]),
                                std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return pages;
}

std::vector<OutlineEntry> MupdfOutline(const std::filesystem::path& path)
{
    // One entry a line: a marker, a tab per level (one at the top), the title in quotes, a tab
    // and the destination ("#page=N&...").
    const CommandResult result =
        RunCommand("mutool show " + Quote(path.string()) + " outline", false);
    if (result.ExitCode != 0)
        throw std::runtime_error("mutool show outline failed");
    // The title runs up to the last quote followed by a tab, because .* is greedy. Lines that are
    // not entries are skipped.
    static const std::regex entry(R"re(^[+|-](\t+)"(.*)"\t(?:#page=(\d+))?.*$)re");
    std::vector<OutlineEntry> entries;
    std::istringstream lines(result.Output);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_match(line, match, entry))
            entries.push_back({static_cast<int>(match[1].length()) - 1, match[2].str(),
                               match[3].matched ? std::stoi(match[3]) : 0});
    return entries;
}

std::vector<OutlineEntry> PopplerOutline(const std::filesystem::path& path)
{
    const CommandResult result =
        RunCommand("pdftohtml -xml -i -q -stdout " + Quote(path.string()), false);
    if (result.ExitCode != 0)
        throw std::runtime_error("pdftohtml -xml failed");
    static const std::regex token(
        R"re(<outline>|</outline>|<item(?: page="(\d+)")?>([^<]*)</item>)re");
    std::vector<OutlineEntry> entries;
    // Depth starts at -1, so the outermost <outline> puts its items at depth 0, and each nested
    // one goes a level deeper.
    int depth = -1;
    for (auto it = std::sregex_iterator(result.Output.begin(), result.Output.end(), token);
         it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[0].str();
        if (text == "<outline>")
            ++depth;
        else if (text == "</outline>")
            --depth;
        else
            entries.push_back(
                {depth, XmlUnescape((*it)[2].str()), (*it)[1].matched ? std::stoi((*it)[1]) : 0});
    }
    return entries;
}

std::string MupdfInfo(const std::filesystem::path& path, const std::string& key)
{
    // The script lives in a scratch folder that is removed when the function returns.
    const ScratchFolder folder;
    const std::filesystem::path script = folder.File("info.js");
    std::ofstream(script) << "var doc = new PDFDocument(scriptArgs[0]);\n"
                             "print(doc.getMetaData('info:' + scriptArgs[1]));\n";
    const CommandResult result = RunCommand("mutool run " + Quote(script.string()) + " " +
                                                Quote(path.string()) + " " + Quote(key),
                                            false);
    // print ends its line, so an output without a final newline means the script did not finish.
    // That newline is then stripped, so a "Title" of "Inferno" comes back as "Inferno".
    if (result.ExitCode != 0 || result.Output.empty() || result.Output.back() != '\n')
        throw std::runtime_error("mutool run failed: " + result.Output);
    return result.Output.substr(0, result.Output.size() - 1);
}

std::vector<std::string> PageLabels(const std::filesystem::path& path)
{
    // qpdf's JSON gives each page the label dictionary that applies to it, its start
    // value moved on to the page.
    const CommandResult result =
        RunCommand("qpdf --json --json-key=pages " + Quote(path.string()), false);
    if (result.ExitCode != 0)
        throw std::runtime_error("qpdf --json failed");
    // Each page's label is either null or a flat dictionary; [^}]* relies on the dictionary having
    // no braces inside it.
    static const std::regex page(R"re("label": (null|\{[^}]*\}))re");
    static const std::regex start(R"re("/St": (\d+))re");
    static const std::regex style(R"re("/S": "/(\w)")re");
    static const std::regex prefix(R"re("/P": "u:([^"]*)")re");
    std::vector<std::string> labels;
    std::smatch match;
    for (auto it = std::sregex_iterator(result.Output.begin(), result.Output.end(), page);
         it != std::sregex_iterator(); ++it) {
        const std::string label = (*it)[1].str();
        if (label == "null") {
            // With no label, a page shows its position: the third entry gives "3".
            labels.push_back(std::to_string(labels.size() + 1));
            continue;
        }
        // Only a prefix in qpdf's "u:" string form is read. A missing start number counts as 1.
        std::string text = std::regex_search(label, match, prefix) ? match[1].str() : "";
        const std::string number = std::regex_search(label, match, start) ? match[1].str() : "1";
        // A range without a style shows its prefix alone; decimal numbers are spelled out,
        // any other style shows as its letter and the number.
        if (std::regex_search(label, match, style))
            text += match[1] == "D" ? number : match[1].str() + number;
        labels.push_back(text);
    }
    return labels;
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the XXXXXX in place in the string's own buffer and creates the folder, so
    // the pattern becomes the folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-pdf-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    Folder = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The error_code form of remove_all keeps a failed removal from throwing out of the
    // destructor.
    std::filesystem::remove_all(Folder, ignored);
}

} // namespace orvanta::pdf::test
