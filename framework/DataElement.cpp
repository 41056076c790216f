/*
 * Copies value trees by mutual recursion: a list duplicates each element through its virtual
 * Duplicate.
 */
#include "framework/DataElement.h"

namespace Engine {

std::unique_ptr<DataElement> SingleDataElement::Duplicate() const { return std::make_unique<SingleDataElement>(text); }

// Shares nothing with the source, so either tree can be changed or destroyed alone.
ListDataElement::ListDataElement(const ListDataElement& other) : DataElement(true) {
  elements.reserve(other.elements.size());
  for (const auto& element : other.elements) elements.push_back(element->Duplicate());
}

std::unique_ptr<DataElement> ListDataElement::Duplicate() const { return std::make_unique<ListDataElement>(*this); }

}  // namespace Engine
