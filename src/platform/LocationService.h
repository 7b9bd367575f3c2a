#pragma once

#include <optional>

namespace cinderline {

struct Coordinates {
    float Latitude = 0;
    float Longitude = 0;
};

enum class LocationStatus { Stopped, Initializing, Running, Failed };

class LocationService {
public:
    virtual ~LocationService() = default;

    virtual bool IsEnabledByUser() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual LocationStatus Status() const = 0;
    virtual Coordinates LastLocation() const = 0;
};

/// A desktop stays where it is: it reports the place that the user wrote down, and is off if there is none.
class FixedLocationService final : public LocationService {
public:
    explicit FixedLocationService(std::optional<Coordinates> place) : _place(place) {}

    bool IsEnabledByUser() const override { return _place.has_value(); }
    void Start() override { _status = _place ? LocationStatus::Running : LocationStatus::Failed; }
    void Stop() override { _status = LocationStatus::Stopped; }
    LocationStatus Status() const override { return _status; }
    Coordinates LastLocation() const override { return _place.value_or(Coordinates{}); }

private:
    std::optional<Coordinates> _place;
    LocationStatus _status = LocationStatus::Stopped;
};

} // namespace cinderline
