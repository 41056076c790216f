// The values of the font description language: a word as written (quotes
// included) or a nested list of values. A list owns its elements; a define
// table owns the values stored in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class DataElement {
 public:
  explicit DataElement(bool isList) : isList(isList) {}
  virtual ~DataElement() = default;
  // A deep copy.
  virtual std::unique_ptr<DataElement> Duplicate() const = 0;

  bool isList;
};

class SingleDataElement : public DataElement {
 public:
  explicit SingleDataElement(std::string text = "") : DataElement(false), text(std::move(text)) {}
  std::unique_ptr<DataElement> Duplicate() const override;

  std::string text;  // exactly as written, quote characters included
};

class ListDataElement : public DataElement {
 public:
  ListDataElement() : DataElement(true) {}
  ListDataElement(const ListDataElement& other);
  ListDataElement& operator=(const ListDataElement&) = delete;
  std::unique_ptr<DataElement> Duplicate() const override;

  size_t Size() const { return elements.size(); }
  DataElement* At(size_t i) const { return elements[i].get(); }
  void Append(std::unique_ptr<DataElement> element) { elements.push_back(std::move(element)); }
  void Clear() { elements.clear(); }

  std::vector<std::unique_ptr<DataElement>> elements;
};

}  // namespace Engine
