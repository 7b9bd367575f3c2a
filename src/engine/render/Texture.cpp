/*
 * Holds either pixels in memory or just the path of a PNG, which is decoded anew on each call of
 * Pixels and not kept here.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace cinderline {
namespace {

std::atomic<std::uint64_t> nextId = 1;

} // namespace

Texture::Texture(std::filesystem::path file, int width, int height, float texelsPerUnit)
    : _file(std::move(file)), _width(width), _height(height), _texelsPerUnit(texelsPerUnit), _id(nextId++) {}

Texture::Texture(Picture picture)
    : _picture(std::make_shared<Picture>(std::move(picture))), _width(_picture->Width()), _height(_picture->Height()),
      _id(nextId++) {}

std::shared_ptr<const Picture> Texture::Pixels() const {
    return _picture ? _picture : std::make_shared<Picture>(Picture::LoadPng(_file));
}

Picture& Texture::Edit() {
    if (!_picture) {
        throw std::logic_error(_file.string() + ": a texture from a file cannot be edited");
    }
    // Raised before the caller writes, so later changes need another call of Edit: WindowTarget
    // compares revisions to decide on a new upload.
    ++_revision;
    return *_picture;
}

} // namespace cinderline
