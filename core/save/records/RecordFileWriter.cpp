/*
 * Looks up the current engine's writer on each request, so nothing is cached between engines.
 */
#include "core/save/records/RecordFileWriter.h"

#include "engine/core/Engine.h"

void RecordFileWriter::Save(SaveFileId file) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return;
  RecordFileWriter* writer = e->FindService<RecordFileWriter>();
  if (writer && writer->write) writer->write(file);
}
