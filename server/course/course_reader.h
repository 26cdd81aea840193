// Reads the course's folder into levels, stages and steps, and gives them their ids.
#pragma once

#include <filesystem>
#include <set>
#include <string_view>
#include <utility>

#include "server/course/page_reader.h"

namespace velomar::server {

class CourseReader {
 public:
  explicit CourseReader(const std::filesystem::path& folder);

  std::vector<Level> ReadLevels();
  const Media& media() const { return glossary_.media(); }

 private:
  Level ReadLevel(Outline& line);
  void ReadStage(const std::string& file_name, Stage& stage);
  void ReadStep(Outline& line, Step& step);

  // Returns `id` unless another `thing` has it.
  int Claim(std::string_view thing, int id, const Outline& line);

  std::filesystem::path folder_;
  Outline titles_;
  Glossary glossary_;
  PageReader pages_;
  std::set<std::pair<std::string_view, int>> claimed_;
};

}  // namespace velomar::server
