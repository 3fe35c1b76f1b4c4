#pragma once

#include "geoserviceproviderfactory.h"

namespace geokit {

// The built-in provider "osm": geocoding only, against a Nominatim service.
class OsmServiceProviderFactory : public GeoServiceProviderFactory
{
public:
    GeoCodingManagerEngine *createGeocodingManagerEngine(const QVariantMap &parameters,
                                                         GeoServiceProvider::Error *error,
                                                         QString *errorString) const override;
};

} // namespace geokit
