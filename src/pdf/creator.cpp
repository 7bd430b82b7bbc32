// The writer's creation, its document properties, its release text and the check that
// every call comes in an order that still gives a well-formed file.
#include <ctime>
#include <stdexcept>

#include "pdf/clsPDFCreator.h"
#include "pdf/writer_texts.h"

namespace orvanta::pdf {

namespace {

const char* Describe(int state) {
    static constexpr const char* Names[] = {"before BeginDoc", "outside a page",
                                            "inside a page", "inside a template",
                                            "after EndDoc"};
    return Names[state];
}
}  // namespace

clsPDFCreator::clsPDFCreator()
    : Author(DefaultAuthor),
      Creator(DefaultCreator),
      Producer(CreditLine),
      CreationDate(FormatDateText(std::time(nullptr))) {
    SetScale(ScalePoint, 1);
    SetPaperSize(PaperA4);
    Bookmarks.push_back({Title, 0, {}});
}

std::string clsPDFCreator::Version() { return std::string(WriterVersion); }

void clsPDFCreator::SetDocProperty(std::string_view DocTitle, std::string_view DocSubject,
                                   std::string_view DocAuthor, std::string_view DocCreator,
                                   std::string_view DocProducer, std::string_view DocKeywords) {
    Title = DocTitle;
    Bookmarks.front().Text = Title;
    Subject = DocSubject;
    Keywords = DocKeywords;
    if (!DocAuthor.empty()) Author = DocAuthor;
    if (!DocCreator.empty()) Creator = DocCreator;
    if (!DocProducer.empty()) Producer = DocProducer;
}

void clsPDFCreator::RequireState(std::initializer_list<WriterState> allowed, const char* call) const {
    for (const WriterState state : allowed) {
        if (state != State) continue;
        const bool writing = State == WriterState::Open || State == WriterState::InPage ||
                             State == WriterState::InTemplate;
        if (writing && !Output.IsOpen())
            throw std::logic_error(std::string("clsPDFCreator::") + call +
                                   ": the document was abandoned after a file error");
        return;
    }
    throw std::logic_error(std::string("clsPDFCreator::") + call + " is not allowed " +
                           Describe(static_cast<int>(State)));
}

}  // namespace orvanta::pdf
