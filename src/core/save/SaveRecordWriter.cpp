#include "core/save/SaveRecordWriter.h"

#include "core/GameData.h"

namespace vellora {

std::string SaveRecordWriter::ToJson(const GameDataModel& data) {
    // A new player's text is about 20 KB; a late game's a few hundred.
    SaveJsonWriter w(32 * 1024);
    Write(w, data);
    return w.Take();
}

void SaveRecordWriter::Write(SaveJsonWriter& writer, const GameDataModel& data) {
    const GameData::RecordScope scope(data);
    WriteValue(writer, data);
}

} // namespace vellora
