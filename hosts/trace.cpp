/*
 * Turns the game's collected values and the frame's log into one JSON text, compares it with the
 * text last written and adds a line only when they differ.
 */
#include "trace.h"

#include "App/GameTrace.h"

namespace host {

TraceWriter::~TraceWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

bool TraceWriter::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void TraceWriter::Frame(long long frame, const std::vector<std::string>& log) {
  if (file_ == nullptr) return;
  GameTraceValues values;
  GameTrace_Collect(&values);
  std::string fields;
  for (const auto& field : values.fields) fields += ",\"" + field.first + "\":" + field.second;
  fields += ",\"log\":" + GameTrace_JsonStringArray(log);
  // The frame number and values.t join the line after this check, since the number alone would
  // make every frame differ.
  if (!first_ && fields == last_fields_) return;
  first_ = false;
  last_fields_ = fields;
  char head[96];
  std::snprintf(head, sizeof head, "{\"frame\":%lld,\"t\":%.6f", frame, values.t);
  std::fprintf(file_, "%s%s}\n", head, fields.c_str());
}

}  // namespace host
