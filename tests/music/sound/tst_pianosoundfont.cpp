// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesizer is given each soundfont cut down to its acoustic grand piano. The cut plays
// exactly as the whole file does, keeps what the piano uses and nothing else, and a file it
// cannot make sense of is handed on whole, for the synthesizer to judge.
#include "music/sound/fluid/pianoloader.h"
#include "music/sound/fluid/pianopresetdata.h"
#include "music/sound/fluid/soundfontview.h"
#include "tests/music/sound/soundfontfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

const char *const GeneralMidi = "/usr/share/sounds/sf2/TimGM6mb.sf2";

using fixture::Bytes;

class MemorySource : public ByteSource
{
public:
    explicit MemorySource(Bytes bytes) : m_bytes(std::move(bytes)) {}
    std::int64_t size() const override { return static_cast<std::int64_t>(m_bytes.size()); }
    bool read(std::int64_t offset, void *to, std::int64_t count) const override
    {
        if (offset < 0 || count < 0 || offset + count > size())
            return false;
        std::memcpy(to, m_bytes.data() + offset, static_cast<std::size_t>(count));
        return true;
    }

private:
    Bytes m_bytes;
};

/// A flute, a piano with a stereo pair below middle C and a mono sample above, and a drum kit;
/// the samples stored in an order that the cut must renumber.
fixture::Soundfont band()
{
    using namespace fixture;
    Soundfont font;
    font.samples = {{"flute", 3000},
                    {"kit", 5000},
                    {"high", 12000},
                    {"low R", 9000, 4, Right},
                    {"low L", 6000, 3, Left}};
    font.instruments = {
        {"Flute", {{{SampleId, 0}}}},
        {"Kit", {{{SampleId, 1}}}},
        {"Grand",
         {{{Pan, 0}},
          {{KeyRange, 63 << 8}, {SampleId, 4}},
          {{KeyRange, 127 << 8 | 64}, {SampleId, 2}}}},
    };
    font.presets = {{"Flute", 73, 0, {{{InstrumentId, 0}}}},
                    {"Piano", 0, 0, {{{Pan, 0}}, {{InstrumentId, 2}}}},
                    {"Standard", 0, 128, {{{InstrumentId, 1}}}}};
    return font;
}

/// The records of one table of preset data.
std::vector<Bytes> records(const Bytes &pdta, const char *id, std::size_t width)
{
    for (std::size_t at = 0; at + 8 <= pdta.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, pdta.data() + at + 4, 4);
        if (std::memcmp(pdta.data() + at, id, 4) == 0) {
            std::vector<Bytes> out;
            for (std::size_t r = 0; r < size / width; ++r)
                out.emplace_back(pdta.begin() + at + 8 + r * width,
                                 pdta.begin() + at + 8 + (r + 1) * width);
            return out;
        }
        at += 8 + size;
    }
    return {};
}

QString nameOf(const Bytes &record)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(record.data()),
                               qstrnlen(reinterpret_cast<const char *>(record.data()), 20));
}

int u16At(const Bytes &record, std::size_t at)
{
    return record[at] | record[at + 1] << 8;
}

/// Patches one 16-bit field of record `index` of a table in preset data.
void patch(Bytes &pdta, const char *id, std::size_t width, std::size_t index, std::size_t field,
           std::uint16_t value)
{
    for (std::size_t at = 0; at + 8 <= pdta.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, pdta.data() + at + 4, 4);
        if (std::memcmp(pdta.data() + at, id, 4) == 0) {
            pdta[at + 8 + index * width + field] = value & 0xff;
            pdta[at + 8 + index * width + field + 1] = value >> 8;
            return;
        }
        at += 8 + size;
    }
}

struct Synth
{
    explicit Synth(bool pianoOnly)
    {
        settings = new_fluid_settings();
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.reverb.active", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        synth = new_fluid_synth(settings);
        if (pianoOnly)
            addPianoOnlyLoader(settings, synth);
    }
    ~Synth()
    {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    QStringList presets() const
    {
        QStringList names;
        fluid_sfont_t *font = fluid_synth_get_sfont(synth, 0);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t *preset = fluid_sfont_iteration_next(font))
            names << QStringLiteral("%1:%2 %3")
                         .arg(fluid_preset_get_banknum(preset))
                         .arg(fluid_preset_get_num(preset))
                         .arg(fluid_preset_get_name(preset));
        names.sort();
        return names;
    }
    /// Half a second of the note held and a quarter after its release; left, then right.
    std::vector<float> play(int note)
    {
        std::vector<float> left(36000), right(36000);
        fluid_synth_noteon(synth, 0, note, 100);
        fluid_synth_write_float(synth, 24000, left.data(), 0, 1, right.data(), 0, 1);
        fluid_synth_noteoff(synth, 0, note);
        fluid_synth_write_float(synth, 12000, left.data(), 24000, 1, right.data(), 24000, 1);
        left.insert(left.end(), right.begin(), right.end());
        return left;
    }

    fluid_settings_t *settings;
    fluid_synth_t *synth;
};

} // namespace

class tst_PianoSoundfont : public QObject
{
    Q_OBJECT

private slots:
    void cutKeepsThePianoAndWhatItUses();
    void cutPlaysAsTheWholeFile_data();
    void cutPlaysAsTheWholeFile();
    void unreadableDataIsHandedOnWhole_data();
    void unreadableDataIsHandedOnWhole();
};

void tst_PianoSoundfont::cutKeepsThePianoAndWhatItUses()
{
    const auto cut = pianoPresetData(fixture::presetData(band()));
    QVERIFY(cut);

    QStringList presets, instruments, samples;
    for (const Bytes &r : records(*cut, "phdr", 38))
        presets << nameOf(r);
    for (const Bytes &r : records(*cut, "inst", 22))
        instruments << nameOf(r);
    const auto sampleRecords = records(*cut, "shdr", 46);
    for (const Bytes &r : sampleRecords)
        samples << nameOf(r);
    QCOMPARE(presets, QStringList({"Piano", "EOP"}));
    QCOMPARE(instruments, QStringList({"Grand", "EOI"}));
    // In the order of use, the left sample's right partner last; each names the other.
    QCOMPARE(samples, QStringList({"low L", "high", "low R", "EOS"}));
    QCOMPARE(u16At(sampleRecords[0], 42), 2);
    QCOMPARE(u16At(sampleRecords[2], 42), 0);
    // Sample positions are the file's own, so its sample data serves the cut unchanged.
    QCOMPARE(u16At(sampleRecords[1], 20), 2 * (2000 + 46));

    // The piano's generators refer to the renumbered tables.
    const auto presetGens = records(*cut, "pgen", 4);
    QCOMPARE(presetGens.size(), 3u); // pan, instrument, closing record
    QCOMPARE(u16At(presetGens[1], 0), int(fixture::InstrumentId));
    QCOMPARE(u16At(presetGens[1], 2), 0);
    const auto instGens = records(*cut, "igen", 4);
    QCOMPARE(u16At(instGens[2], 2), 0); // low L
    QCOMPARE(u16At(instGens[4], 2), 1); // high

    // A cut is its own cut.
    QCOMPARE(pianoPresetData(*cut), cut);
}

void tst_PianoSoundfont::cutPlaysAsTheWholeFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("cutPresets");
    static QTemporaryDir dir;
    const QString fixturePath = dir.filePath(QStringLiteral("band.sf2"));
    QFile out(fixturePath);
    const Bytes bytes = fixture::file(band());
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    out.close();
    QTest::newRow("small fixture") << fixturePath << QStringList{"0:0 Piano"};
    QTest::newRow("General MIDI soundfont")
        << QString::fromLatin1(GeneralMidi) << QStringList{"0:0 Piano 1"};
}

void tst_PianoSoundfont::cutPlaysAsTheWholeFile()
{
    QFETCH(QString, path);
    QFETCH(QStringList, cutPresets);
    QVERIFY2(QFile::exists(path), qPrintable(path + " is missing; scripts/test installs it"));
    Synth whole(false), cut(true);
    const QByteArray file = path.toLocal8Bit();
    for (Synth *synth : {&whole, &cut}) {
        const int id = fluid_synth_sfload(synth->synth, file, 0);
        QVERIFY(id != FLUID_FAILED);
        QCOMPARE(fluid_synth_program_select(synth->synth, 0, id, 0, 0), FLUID_OK);
    }
    QVERIFY(whole.presets().size() > 1);
    QCOMPARE(cut.presets(), cutPresets);

    float loudest = 0;
    for (int note = 21; note <= 108; ++note) {
        const std::vector<float> expected = whole.play(note), actual = cut.play(note);
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("note %1").arg(note)));
        for (float sample : actual)
            loudest = std::max(loudest, std::abs(sample));
    }
    QVERIFY(loudest > 0.01f);
}

void tst_PianoSoundfont::unreadableDataIsHandedOnWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("pdta"); // the file's preset data, where it has a readable file
    const auto font = band();
    const auto row = [&](const char *name, const Bytes &pdta) {
        const Bytes file = fixture::fileWith(font, pdta);
        QTest::newRow(name) << QByteArray(reinterpret_cast<const char *>(file.data()),
                                          qsizetype(file.size()))
                            << QByteArray(reinterpret_cast<const char *>(pdta.data()),
                                          qsizetype(pdta.size()));
    };
    const Bytes pdta = fixture::presetData(font);

    auto noPiano = font;
    noPiano.presets.erase(noPiano.presets.begin() + 1);
    row("no acoustic grand piano", fixture::presetData(noPiano));

    auto silentPiano = font;
    silentPiano.presets[1].zones = {{{fixture::Pan, 0}}};
    row("piano plays no sample", fixture::presetData(silentPiano));

    Bytes wrongInstrument = pdta;
    patch(wrongInstrument, "pgen", 4, 2, 2, 3); // the piano's instrument: past the last one
    row("instrument beyond the table", wrongInstrument);

    Bytes wrongSample = pdta;
    patch(wrongSample, "igen", 4, 4, 2, 5); // the low zone's sample: past the last one
    row("sample beyond the table", wrongSample);

    Bytes backwards = pdta;
    patch(backwards, "pbag", 4, 2, 0, 0); // the piano's second zone starts before its first
    row("zones run backwards", backwards);

    row("last table cut short", Bytes(pdta.begin(), pdta.end() - 3));

    row("no sample table", Bytes(pdta.begin(), pdta.end() - 8 - 6 * 46));

    QTest::newRow("a wave file") << QByteArray("RIFF\x04\0\0\0WAVE", 12) << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_PianoSoundfont::unreadableDataIsHandedOnWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, pdta);
    if (!pdta.isEmpty())
        QVERIFY(!pianoPresetData(Bytes(pdta.begin(), pdta.end())));

    const Bytes bytes(file.begin(), file.end());
    const MemorySource source(bytes);
    const SoundfontView view(source);
    QVERIFY(!view.pianoOnly());
    QCOMPARE(view.size(), source.size());
    Bytes seen(bytes.size());
    QVERIFY(view.read(0, seen.data(), std::int64_t(seen.size())));
    QCOMPARE(seen, bytes);
    char past;
    QVERIFY(!view.read(view.size(), &past, 1));
}

QTEST_GUILESS_MAIN(tst_PianoSoundfont)

#include "tst_pianosoundfont.moc"
