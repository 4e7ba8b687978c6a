/*
 * Parses XML text into a pugixml tree and finds elements in it by following child names one step
 * at a time. A path is split and checked first, then walked from the document or from an element,
 * and the element reached goes back as an untyped pointer, which keeps pugixml out of the header.
 * The tree belongs to the document's Impl; an XmlNode only points into it and owns nothing.
 */
#include "engine/xml/XmlDocument.h"

#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/Exceptions.h"

namespace korv::engine {

namespace {

// The reverse of Handle: only pointers that came from there may be passed in. The const_cast is
// needed because pugixml builds a node from a mutable pointer.
pugi::xml_node NodeOf(const void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

// Line and column (both from 1) of a byte offset into the text.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Splits "a/b/c" into its steps; false for an empty step, "." or "..", or a
// step with a character that is not part of an element name.
bool Steps(std::string_view path, std::vector<std::string_view>& steps) {
    // The steps are views into `path`, so its characters must outlive them. On false the vector
    // may already hold the steps before the bad one: "a//b" leaves "a" in it.
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view step = path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
        if (step.empty() || step == "." || step == "..") return false;
        for (char c : step)
            if (c == '*' || c == '@' || c == '[' || c == ']' || c == '(' || c == ')' || c == ' ' || c == '|') return false;
        steps.push_back(step);
        if (slash == std::string_view::npos) return true;
        // After a trailing slash `start` equals the path's size, which substr still accepts; the
        // step is then empty and "a/" is refused.
        start = slash + 1;
    }
}

pugi::xml_node ChildNamed(const pugi::xml_node& parent, std::string_view name) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == name) return child;
    return {};
}

}  // namespace

struct XmlDocument::Impl {
    pugi::xml_document doc;
};

XmlNode XmlDocument::Hand(const void* node) { return XmlNode(node); }

namespace {

const void* Handle(pugi::xml_node node) { return node ? node.internal_object() : nullptr; }

// The element down the steps from `node`.
pugi::xml_node Walk(pugi::xml_node node, const std::vector<std::string_view>& steps) {
    // There is no going back to a later sibling: in <r><a/><a><b/></a></r> the path "r/a/b" finds
    // nothing, since only the first "a" is entered.
    for (size_t i = 0; node && i < steps.size(); ++i) node = ChildNamed(node, steps[i]);
    return node;
}

}  // namespace

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
// The destructor and the moves are defaulted here, where Impl is complete, as unique_ptr needs
// that to delete it. A move passes on the pointer and leaves the tree in place; the moved-from
// document has no Impl and must not be queried.
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

std::optional<XmlDocument> XmlDocument::TryParse(std::string_view text, std::string* error) {
    try {
        return Parse(text);
    } catch (const InvalidDataException& e) {
        // Written only on failure, so after a success `error` keeps its old content. Exceptions of
        // other types pass through to the caller.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

XmlDocument XmlDocument::Parse(std::string_view text) {
    if (text.size() > MAX_TEXT_BYTES)
        throw InvalidDataException("XML text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                   std::to_string(MAX_TEXT_BYTES) + " bytes");
    // load_buffer parses its own copy, so the caller's text may go away once this returns.
    XmlDocument document;
    // No DOCTYPE entity expansion is done by the reader; comments and
    // processing instructions are skipped.
    const pugi::xml_parse_result result =
        document.impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // The text is read as UTF-8 without conversion, so the parser's offset is also a byte
        // offset into `text`.
        const auto [line, column] = LineAndColumn(text, static_cast<size_t>(result.offset));
        throw InvalidDataException("XML: line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                                   result.description());
    }
    if (!document.impl_->doc.document_element())
        throw InvalidDataException("XML: line 1, column 1: no root element");
    return document;
}

XmlNode XmlDocument::Root() const { return Hand(Handle(impl_->doc.document_element())); }

XmlNode XmlDocument::SelectSingleNode(std::string_view path) const {
    std::vector<std::string_view> steps;
    // A malformed path gives the same empty node as a path that matches nothing.
    if (!Steps(path, steps)) return XmlNode();
    return Hand(Handle(Walk(impl_->doc, steps)));
}

std::string XmlNode::Name() const { return node_ ? std::string(NodeOf(node_).name()) : std::string(); }

std::string XmlNode::Text() const { return node_ ? std::string(NodeOf(node_).text().get()) : std::string(); }

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    for (pugi::xml_attribute a = NodeOf(node_).first_attribute(); a; a = a.next_attribute())
        if (std::string_view(a.name()) == name) return std::string(a.value());
    // Reached only when no name matched; an attribute that is present but empty gives an empty
    // string instead.
    return std::nullopt;
}

XmlNode XmlNode::SelectSingleNode(std::string_view path) const {
    std::vector<std::string_view> steps;
    if (!node_ || !Steps(path, steps)) return XmlNode();
    return XmlNode(Handle(Walk(NodeOf(node_), steps)));
}

}  // namespace korv::engine
