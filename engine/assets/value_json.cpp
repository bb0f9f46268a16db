/*
 * Moves data between described values and JSON, choosing the form by the kind of each value.
 * ParseJson makes the tree, ValueReader::Read walks it and writes into the target, and ToJson goes
 * the other way; both recurse through lists, optionals and records. A chain of JsonPlace objects
 * follows the reading, and Fail turns it into the text of a DataError.
 */
#include "engine/assets/value_json.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_event.h"

namespace engine {
namespace {

// Read calls itself for each level of the tree, so the limit in ParseJson also bounds its stack.
constexpr int DeepestNesting = 256;

double ReadNumber(const Json& json, const JsonPlace& place) {
    if (!json.is_number()) place.Fail("a number is expected");
    return json.get<double>();
}

// The span fixes the count: three floats take exactly three numbers, and the count is checked
// before any is written.
void ReadFloats(const Json& json, std::span<float> floats, const JsonPlace& place) {
    if (!json.is_array() || json.size() != floats.size()) {
        place.Fail(fmt::format("a list of {} numbers is expected", floats.size()));
    }
    for (std::size_t i = 0; i < floats.size(); ++i) floats[i] = static_cast<float>(ReadNumber(json[i], place));
}

void ReadColor(const Json& json, std::span<float> channels, const JsonPlace& place) {
    // Alpha starts opaque because the forms with three numbers or six digits do not set it. The
    // span must therefore hold four floats.
    channels[3] = 1;
    if (!json.is_string()) return ReadFloats(json, channels.first(json.size() == 3 ? 3 : 4), place);

    const auto& text = json.get_ref<const std::string&>();
    const bool isHex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                       text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isHex) place.Fail("a colour is \"#rrggbb\" or \"#rrggbbaa\"");
    // Each turn reads two digits: "#ff8000" has 7 characters, so i runs from 0 to 2 and gives 255,
    // 128 and 0, stored as 1, about 0.502 and 0. With 9 characters a fourth turn sets alpha.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        int byte = 0;
        std::from_chars(&text[1 + 2 * i], &text[3 + 2 * i], byte, 16);
        channels[i] = static_cast<float>(byte) / 255;
    }
}

/// A number, one name, or a list of names whose values are joined.
template <class LookUp>
double ReadNamedBits(const Json& json, const JsonPlace& place, LookUp lookUp) {
    if (json.is_number()) return json.get<double>();
    std::int64_t bits = 0;
    // Iterating over a lone string yields the string itself, so one name and a list share this
    // loop. An object would yield its member values, hence the second test. Values of 1 and 8 join
    // to 9, and an empty list gives 0.
    for (const Json& name : json) {
        if (!name.is_string() || json.is_object()) place.Fail("a name or a list of names is expected");
        bits |= lookUp(name.get_ref<const std::string&>());
    }
    return static_cast<double>(bits);
}

// A number passes without a look at the entries; it is the form that ToJson writes.
double ReadEnum(const Json& json, const EnumInfo& enumeration, const JsonPlace& place) {
    if (json.is_array() && !enumeration.isFlagSet) place.Fail("one name is expected");
    return ReadNamedBits(json, place, [&](const std::string& name) {
        const auto found = std::ranges::find(enumeration.entries, name, &EnumInfo::Entry::name);
        // A stored record may name anything, of any length.
        if (found == enumeration.entries.end()) place.Fail(fmt::format("unknown value \"{}\"", Excerpt(name)));
        return found->value;
    });
}

double ReadLayerMask(const Json& json, const JsonPlace& place) {
    return ReadNamedBits(json, place, [&](const std::string& name) {
        try {
            return std::int64_t{1} << Assets().FindLayer(name);
        } catch (const DataError& error) {
            // Thrown anew so that the message starts with the place in the JSON.
            place.Fail(error.what());
        }
    });
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Shortest(float number) {
    const std::string text = FormatNumber(number);
    // This stands if the text does not parse, since from_chars then leaves the result alone.
    double result = number;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

Json FloatsToJson(std::span<const float> floats) {
    Json list = Json::array();
    for (const float number : floats) list.push_back(Shortest(number));
    return list;
}

}

// Goes outward to the start first, so the path reads from left to right: start "save", member
// "items", entry 2 and member "name" give save.items[2].name. An empty name marks an entry.
std::string JsonPlace::Text() const {
    if (!outer) return std::string(name);
    return name.empty() ? fmt::format("{}[{}]", outer->Text(), index) : fmt::format("{}.{}", outer->Text(), name);
}

void JsonPlace::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Text(), problem));
}

void ValueReader::Read(const Json& json, const Value& value, const JsonPlace& place) {
    // An optional is let through because null is its way of being empty. Other kinds keep what
    // they hold, so null clears a reference only in a strict reader.
    if (json.is_null() && isLenient && value.Kind() != ValueKind::Optional) return;
    switch (value.Kind()) {
        case ValueKind::Bool:
            if (!json.is_boolean()) place.Fail("true or false is expected");
            return value.SetNumber(json.get<bool>());
        case ValueKind::Integer:
        case ValueKind::Real: return value.SetNumber(ReadNumber(json, place));
        case ValueKind::Enum: return value.SetNumber(ReadEnum(json, *value.Type().enumeration, place));
        case ValueKind::LayerMask: return value.SetNumber(ReadLayerMask(json, place));
        case ValueKind::Text:
            if (!json.is_string()) place.Fail("a text is expected");
            value.Text() = json.get_ref<const std::string&>();
            return;
        case ValueKind::Vector: return ReadFloats(json, value.Floats(), place);
        case ValueKind::Color: return ReadColor(json, value.Floats(), place);
        case ValueKind::Rotation: {
            Vector3 angles;
            ReadFloats(json, {&angles.x, 3}, place);
            *static_cast<Quaternion*>(value.Data()) = FromEuler(angles);
            return;
        }
        case ValueKind::List:
            if (!json.is_array()) place.Fail("a list is expected");
            // Emptied first so that entries start afresh; otherwise fields that the JSON leaves
            // out could keep the values of old entries.
            value.Resize(0);
            value.Resize(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) Read(json[i], value.At(i), place.Entry(i));
            return;
        case ValueKind::Optional:
            value.Resize(json.is_null() ? 0 : 1);
            if (!json.is_null()) Read(json, value.At(0), place);
            return;
        case ValueKind::Record: return ReadRecord(json, value, place);
        case ValueKind::Reference: return json.is_null() ? value.SetTarget(nullptr) : ReadReference(json, value, place);
        case ValueKind::Event: return ReadEvent(json, value, place);
        case ValueKind::Opaque: place.Fail("this value cannot be written as JSON");
    }
}

void ValueReader::ReadRecord(const Json& json, const Value& value, const JsonPlace& place) {
    const Described record(value);
    // A lenient reader has no short form: an array goes on to ReadFields, which fails it.
    if (!json.is_array() || isLenient) return ReadFields(json, record, place);

    // The short form lists the leading fields in order.
    const auto& members = record.Type().members;
    // With fields a, b and c, [1, 2] sets a and b and leaves c alone. A member of another role
    // ends the short form, even if fields follow it.
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (i >= members.size() || members[i].role != MemberRole::Field) place.Fail("too many values");
        Read(json[i], record.Read(members[i]), place.Member(members[i].name));
    }
}

void ValueReader::ReadFields(const Json& json, const Described& target, const JsonPlace& place, std::string_view skip) {
    if (!json.is_object()) place.Fail("an object is expected");
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string& name = entry.key();
        if (name == skip || name == "//") continue;
        const MemberInfo* member = target.Type().FindMember(name);
        // ToJson writes members whatever their role, so its text may name one that is no field; a
        // lenient reader passes over it and a strict one fails.
        if (member && member->role == MemberRole::Field) {
            Read(*entry, target.Read(*member), place.Member(name));
        } else if (!isLenient) {
            place.Fail(fmt::format("{} has no field \"{}\"", target.Type().name, name));
        }
    }
}

// The base reader has no means to find a target, so a derived reader must override this to take
// references. Read deals with null before the call.
void ValueReader::ReadReference(const Json&, const Value&, const JsonPlace& place) {
    place.Fail("a reference cannot be given here");
}

void ValueReader::ReadEvent(const Json&, const Value&, const JsonPlace& place) {
    place.Fail("an event cannot be given here");
}

Json ToJson(const Value& value) {
    switch (value.Kind()) {
        case ValueKind::Bool: return value.Number() != 0;
        case ValueKind::Integer:
        case ValueKind::Enum:
        // Rounded to an integer so that the text has no decimal point.
        case ValueKind::LayerMask: return std::llround(value.Number());
        case ValueKind::Real:
            return value.Type().size == sizeof(float) ? Shortest(static_cast<float>(value.Number())) : value.Number();
        case ValueKind::Text: return value.Text();
        case ValueKind::Vector:
        case ValueKind::Color: return FloatsToJson(value.Floats());
        case ValueKind::Rotation: {
            const Vector3 angles = ToEuler(*static_cast<const Quaternion*>(value.Data()));
            return FloatsToJson({&angles.x, 3});
        }
        case ValueKind::List: {
            Json list = Json::array();
            for (std::size_t i = 0; i < value.Size(); ++i) list.push_back(ToJson(value.At(i)));
            return list;
        }
        case ValueKind::Optional: return value.Size() == 0 ? Json() : ToJson(value.At(0));
        case ValueKind::Record: {
            const Described record(value);
            Json object = Json::object();
            for (const MemberInfo& member : record.Type().members) {
                object[std::string(member.name)] = ToJson(record.Read(member));
            }
            return object;
        }
        case ValueKind::Reference: return value.Target() ? Json(value.Target()->Name()) : Json();
        case ValueKind::Event:
        case ValueKind::Opaque: break;
    }
    return nullptr;
}

Json ParseJson(std::string_view text, const JsonPlace& place) {
    try {
        // Runs at each parse event, so text that is nested too deeply stops the parser before the
        // whole tree is built.
        return Json::parse(text, [&place](int depth, Json::parse_event_t, Json&) {
            if (depth > DeepestNesting) place.Fail("the nesting is too deep");
            return true;
        });
    } catch (const Json::exception& error) {
        // The parser quotes what it read last, which may be a stored text of megabytes.
        const std::string_view problem = error.what();
        // Cuts off the library's tag, such as "[json.exception.parse_error.101] ", by starting two
        // characters after its closing bracket.
        place.Fail(Excerpt(problem.substr(problem.find("] ") + 2)));
    }
}

}
