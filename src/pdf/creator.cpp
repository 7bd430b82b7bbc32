// The writer's creation, its document properties, its release text and the check that
// every call comes in an order that still gives a well-formed file.
#include "pdf/clsPDFCreator.h"
#include "pdf/writer_texts.h"

#include <ctime>
#include <stdexcept>

namespace orvanta::pdf {

namespace {

// The state's integer value picks the name, so the five names must follow the order of the state
// values.
const char* Describe(int state)
{
    static constexpr const char* Names[] = {"before BeginDoc", "outside a page", "inside a page",
                                            "inside a template", "after EndDoc"};
    return Names[state];
}
} // namespace

clsPDFCreator::clsPDFCreator()
{
    // The creation date is taken when the writer is made, not when BeginDoc runs.
    properties_.CreationDate = FormatDateText(std::time(nullptr));
    SetScale(ScalePoint, 1);
    SetPaperSize(PaperA4);
    // The first bookmark holds the title, which SetDocProperty keeps in step.
    resources_.Bookmarks.push_back({properties_.Title, 0, {}});
    unicode_.Finder = FontFinder::System();
}

std::string clsPDFCreator::Version()
{
    return std::string(WriterVersion);
}

void clsPDFCreator::SetDocProperty(std::string_view DocTitle, std::string_view DocSubject,
                                   std::string_view DocAuthor, std::string_view DocCreator,
                                   std::string_view DocProducer, std::string_view DocKeywords)
{
    properties_.Title = DocTitle;
    resources_.Bookmarks.front().Text = properties_.Title;
    properties_.Subject = DocSubject;
    properties_.Keywords = DocKeywords;
    // An empty author, creator or producer keeps the earlier value. The title, subject and
    // keywords are replaced even when empty.
    if (!DocAuthor.empty())
        properties_.Author = DocAuthor;
    if (!DocCreator.empty())
        properties_.Creator = DocCreator;
    if (!DocProducer.empty())
        properties_.Producer = DocProducer;
}

void clsPDFCreator::RequireState(std::initializer_list<WriterState> allowed, const char* call) const
{
    for (const WriterState state : allowed) {
        if (state != State)
            continue;
        // Only the three writing states need an open output. An output closed there means a file
        // error abandoned the document.
        const bool writing = State == WriterState::Open || State == WriterState::InPage ||
                             State == WriterState::InTemplate;
        if (writing && !Output.IsOpen())
            throw std::logic_error(std::string("clsPDFCreator::") + call +
                                   ": the document was abandoned after a file error");
        return;
    }
    // EndDoc before BeginDoc gives "clsPDFCreator::EndDoc is not allowed before BeginDoc".
    throw std::logic_error(std::string("clsPDFCreator::") + call + " is not allowed " +
                           Describe(static_cast<int>(State)));
}

} // namespace orvanta::pdf
