/*
 * Checks the embedded resources and their extraction. DatiRisorsa must return the poem's exact
 * bytes, and nothing for an id with no resource. EstraiRisorsa must write a resource into
 * CartellaTemp as an owner-only file: it replaces a file that is longer, shorter or differs in any
 * byte, and leaves an up-to-date file as the very same inode. It never writes through a symbolic
 * link, and it copies the user's installed text in place of the poem. It reports failure by
 * returning false, without throwing and without leaving anything written. Each test first builds
 * an AmbienteTemporaneo, whose Dati and Runtime folders hold the user's text and the temporary
 * folder.
 */
#include "core/sistema/cartella_temp.h"
#include "core/sistema/risorse.h"
#include "support/ambiente_temporaneo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace orvanta::test;

// Copies a resource's bytes into a string so they compare directly with LeggiFile's result; an id
// with no resource gives an empty string.
std::string Incorporata(int id)
{
    const auto dati = orvanta::core::DatiRisorsa(id);
    return {reinterpret_cast<const char*>(dati.data()), dati.size()};
}

TEST(Risorse, IlPoemaIncorporatoEIlFileDelProgetto)
{
    EXPECT_EQ(Incorporata(orvanta::core::RisorsaPoema), LeggiFile(ORVANTA_POEM_FILE));
    // An id with no resource yields an empty span, not an exception.
    EXPECT_TRUE(orvanta::core::DatiRisorsa(999).empty());
}

TEST(EstraiRisorsa, ScriveEsattamenteIByteConModoPrivato)
{
    AmbienteTemporaneo ambiente;
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    const fs::path file = fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq";
    EXPECT_EQ(LeggiFile(file), Incorporata(orvanta::core::RisorsaPoema));
    struct stat st {};
    ::stat(file.c_str(), &st);
    // Only the permission bits are kept: 0600 is read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(EstraiRisorsa, SostituisceUnFilePiuLungoOPiuCorto)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq";
    const std::string attesi = Incorporata(orvanta::core::RisorsaPoema);
    for (const std::string& prima :
         {std::string(attesi.size() + 4096, 'x'), std::string("corto")}) {
        // The first earlier content is 4096 bytes longer than the resource, so the x's past its
        // end must be gone; the second is shorter, so the whole resource must arrive.
        ScriviFile(file, prima);
        ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
        EXPECT_EQ(LeggiFile(file), attesi);
    }
}

// A file that already holds the resource's bytes stays the very same file (same inode, its
// inode unchanged since); one of the same size that differs anywhere is rewritten.
TEST(EstraiRisorsa, UnFileGiaAttualeRestaQuelloCheEra)
{
    AmbienteTemporaneo ambiente;
    const fs::path file = fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq";
    const std::string attesi = Incorporata(orvanta::core::RisorsaPoema);
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    struct stat prima {
    }, dopo{};
    ASSERT_EQ(::stat(file.c_str(), &prima), 0);
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    ASSERT_EQ(::stat(file.c_str(), &dopo), 0);
    EXPECT_EQ(dopo.st_ino, prima.st_ino);
    // The change time moves on any write to the inode or change to its metadata, so equal seconds
    // and nanoseconds show the second extraction did not touch the file.
    EXPECT_EQ(dopo.st_ctim.tv_sec, prima.st_ctim.tv_sec);
    EXPECT_EQ(dopo.st_ctim.tv_nsec, prima.st_ctim.tv_nsec);

    for (const std::size_t dove : {std::size_t{0}, attesi.size() / 2, attesi.size() - 1}) {
        std::string diverso = attesi;
        // Flipping bit 0x20 at the first, middle and last byte keeps the size and changes one
        // byte, so a same-size file that differs anywhere must still be rewritten.
        diverso[dove] = static_cast<char>(diverso[dove] ^ 0x20);
        ScriviFile(file, diverso);
        ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
        EXPECT_EQ(LeggiFile(file), attesi) << "byte " << dove;
    }
}

TEST(EstraiRisorsa, UnCollegamentoAlPostoDelFileNonVieneSeguito)
{
    AmbienteTemporaneo ambiente;
    const fs::path bersaglio = ambiente.Radice() / "bersaglio";
    ScriviFile(bersaglio, "da non toccare");
    // The link's target lies outside the temporary folder and must keep its bytes; afterwards the
    // name is a plain file, not the link.
    fs::create_symlink(bersaglio, fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq");
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    EXPECT_EQ(LeggiFile(bersaglio), "da non toccare");
    EXPECT_FALSE(fs::is_symlink(fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq"));

    // Nor kept when what it points to holds the very bytes of the resource.
    const fs::path uguale = ambiente.Radice() / "uguale";
    // This target already holds RisorsaCurva's exact bytes, so the up-to-date case must not keep a
    // link either.
    ScriviFile(uguale, Incorporata(orvanta::core::RisorsaCurva));
    fs::create_symlink(uguale, fs::path(orvanta::core::CartellaTemp()) / "curva.gif");
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("curva.gif", orvanta::core::RisorsaCurva));
    EXPECT_FALSE(fs::is_symlink(fs::path(orvanta::core::CartellaTemp()) / "curva.gif"));
}

TEST(EstraiRisorsa, IlTestoInstallatoDallUtentePrendeIlPostoDelPoema)
{
    AmbienteTemporaneo ambiente;
    fs::create_directories(fs::path(orvanta::core::PercorsoTestoUtente()).parent_path());
    EXPECT_EQ(orvanta::core::PercorsoTestoUtente(),
              (ambiente.Dati() / "orvanta" / "orvanta.plq").string());
    // CRLF line ends and the trailing blank lines must come back byte for byte: the user's text is
    // copied, not reformatted.
    ScriviFile(orvanta::core::PercorsoTestoUtente(), "\r\nverso dell'utente\r\n\r\n\r\n");
    ASSERT_TRUE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    EXPECT_EQ(LeggiFile(fs::path(orvanta::core::CartellaTemp()) / "orvanta.plq"),
              "\r\nverso dell'utente\r\n\r\n\r\n");
}

TEST(EstraiRisorsa, IFallimentiSonoTaciuti)
{
    AmbienteTemporaneo ambiente;
    // False for an unknown id, and no file, not even an empty one, under the requested name.
    EXPECT_FALSE(orvanta::core::EstraiRisorsa("nulla.bin", 999));
    EXPECT_FALSE(fs::exists(fs::path(orvanta::core::CartellaTemp()) / "nulla.bin"));
    // A temporary folder that must be refused: no exception, nothing written.
    fs::remove_all(ambiente.Runtime() / "orvanta");
    fs::create_directory(ambiente.Radice() / "altrove");
    // Replacing the runtime folder with a link to another directory gives a temporary folder that
    // must be refused; altrove staying empty shows nothing went through the link.
    fs::create_directory_symlink(ambiente.Radice() / "altrove", ambiente.Runtime() / "orvanta");
    EXPECT_FALSE(orvanta::core::EstraiRisorsa("orvanta.plq", orvanta::core::RisorsaPoema));
    EXPECT_TRUE(fs::is_empty(ambiente.Radice() / "altrove"));
}

} // namespace
