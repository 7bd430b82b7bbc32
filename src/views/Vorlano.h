// The biography view: the text about Vorlano Belmurri, whole or by section.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace orvanta::views {

class Vorlano : public QWidget {
    Q_OBJECT
public:
    // Loads the view: opens the biography from the temporary folder, or says that it is
    // missing and stays empty.
    explicit Vorlano(QWidget* genitore = nullptr);

    // Reads the file at `percorso`, lists "(tutte le sezioni)" and its sections, and shows
    // the whole file.
    void ParseIniFile(const QString& percorso);

    // Appends the section names of the file, in file order.
    void AddItemFromSection(QComboBox& destinazione, const QString& percorso);
    // Shows the text of one section; leaves the box as it is when the file has no such
    // section.
    void AddItemFromSection(QPlainTextEdit& destinazione, const QString& percorso,
                            const QString& sezione);
    // Shows the whole file, headers included, up to its NUL characters.
    void AddItemFromFile(QPlainTextEdit& destinazione, const QString& percorso);

    // Shows what the section list has selected.
    void Combo1_Click();

    // The row chosen in the section list (0 "(tutte le sezioni)", -1 when the list is
    // empty): the section the print command prints.
    int SezioneScelta() const;

    QSize sizeHint() const override;

private:
    // The controls, private: the program asks the view through its methods, and the tests
    // find each control by its object name, which is its member's name.
    QComboBox* Combo1 = nullptr;
    QPlainTextEdit* List1 = nullptr;
    QLabel* Image1 = nullptr;

    QString FileIni;
};

} // namespace orvanta::views
