/*
 * Plain records for a person's profile and for a friends list, nested as the JSON nests them. Both
 * a picture and a list of friends sit one level down, inside an object under the key data.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/json_fields.hpp"

namespace od::sdk {

// The social network's profile answers; a field's name is its key there.

struct PictureData {
    int height = 0;
    bool isSilhouette = false;
    std::string url;
    int width = 0;
    OD_JSON_FIELDS(height, isSilhouette, url, width);
};

// A picture's address is therefore reached as picture.data.url.
struct Picture {
    PictureData data;
    OD_JSON_FIELDS(data);
};

struct User {
    Picture picture;
    std::string name;
    std::string email;
    std::string id;
    OD_JSON_FIELDS(picture, name, email, id);
};

struct Friend {
    std::string id;
    std::string name;
    Picture picture;
    OD_JSON_FIELDS(id, name, picture);
};

struct Friends {
    std::vector<Friend> data;
    OD_JSON_FIELDS(data);
};

struct FriendsData {
    Friends friends;
    std::string id;
    OD_JSON_FIELDS(friends, id);
};

}  // namespace od::sdk
