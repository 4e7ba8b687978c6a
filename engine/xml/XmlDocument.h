#pragma once
// A parsed XML document read by paths of element names: "a/b" is the child
// "b" of the root-level element "a" (each step one child of exactly that
// name, the first one; no "..", ".", wildcards or attributes in a path).
// Texts over 1 MiB are refused; a parse error names its line and column.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korv::engine {

class XmlDocument;

// An element of a document (empty when a selection found nothing); valid while
// its document lives.
class XmlNode {
public:
    XmlNode() = default;
    explicit operator bool() const { return node_ != nullptr; }
    std::string Name() const;
    // The element's own text (its first text or character-data child); empty for none.
    std::string Text() const;
    // The attribute's value, or nullopt when the element has no such attribute.
    std::optional<std::string> Attribute(std::string_view name) const;
    // The first child element of exactly that name down the path, relative to this element.
    XmlNode SelectSingleNode(std::string_view path) const;

private:
    friend class XmlDocument;
    explicit XmlNode(const void* node) : node_(node) {}
    const void* node_ = nullptr;
};

class XmlDocument {
public:
    static constexpr size_t MAX_TEXT_BYTES = size_t(1) << 20;

    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    // The parsed document; throws InvalidDataException naming the line and the
    // column of the fault (or the size) when the text is not well-formed XML.
    static XmlDocument Parse(std::string_view text);
    // As Parse, but the fault goes to `error` and the result is empty.
    static std::optional<XmlDocument> TryParse(std::string_view text, std::string* error);

    // The path from the document: its first step names the root element.
    XmlNode SelectSingleNode(std::string_view path) const;
    XmlNode Root() const;

private:
    static XmlNode Hand(const void* node);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace korv::engine
