#include "st0903.h"

#include "klvseriesreader.h"

#include <stdexcept>

namespace misb::st0903 {

namespace {

using F = KlvValueFormat;

// Counters, version and frame size are written in as few bytes as their
// value needs, up to the item's maximum; fields of view, location offsets and
// heights are ST 1201 values.
const KlvTagTable &vmtiTable()
{
    static const KlvTagTable table(KLVBer::VmtiSet, {
                                                        {1, "VMTI_CHECKSUM", F::fixed(2)},
                                                        {2, "VMTI_PRECISION_TIMESTAMP", F::fixed(8)},
                                                        {3, "VMTI_SYSTEM_NAME", F::raw(), true},
                                                        {4, "VMTI_LS_VERSION", F::variable(2)},
                                                        {5, "VMTI_TOTAL_TARGETS_DETECTED", F::variable(3)},
                                                        {6, "VMTI_NUM_TARGETS_REPORTED", F::variable(3)},
                                                        {7, "VMTI_FRAME_NUMBER", F::variable(4)},
                                                        {8, "VMTI_FRAME_WIDTH", F::variable(3)},
                                                        {9, "VMTI_FRAME_HEIGHT", F::variable(3)},
                                                        {10, "VMTI_SOURCE_SENSOR", F::raw()},
                                                        {11, "VMTI_HORIZONTAL_FOV", F::imapb(0, 180, 2)},
                                                        {12, "VMTI_VERTICAL_FOV", F::imapb(0, 180, 2)},
                                                        {13, "VMTI_MIIS_ID", F::raw()},
                                                        {VTargetSeries, "VMTI_VTARGET_SERIES", F::raw()},
                                                        {AlgorithmSeries, "VMTI_ALGORITHM_SERIES", F::raw()},
                                                        {OntologySeries, "VMTI_ONTOLOGY_SERIES", F::raw()},
                                                    });
    return table;
}

const KlvTagTable &vtargetTable()
{
    static const KlvTagTable table(KLVBer::VTargetPack,
                                   {
                                       {1, "VTARGET_CENTROID", F::variable(6)},
                                       {2, "VTARGET_BBOX_TOP_LEFT_PIXEL", F::variable(6)},
                                       {3, "VTARGET_BBOX_BOTTOM_RIGHT_PIXEL", F::variable(6)},
                                       {4, "VTARGET_PRIORITY", F::fixed(1)},
                                       {5, "VTARGET_CONFIDENCE_LEVEL", F::percent()},
                                       {6, "VTARGET_HISTORY", F::variable(2)},
                                       {7, "VTARGET_PERCENT_TARGET_PIXELS", F::percent()},
                                       {8, "VTARGET_COLOR", F::fixed(3)},
                                       {9, "VTARGET_INTENSITY", F::variable(3)},
                                       {10, "VTARGET_LOCATION_OFFSET_LAT", F::imapb(-19.2, 19.2, 3)},
                                       {11, "VTARGET_LOCATION_OFFSET_LON", F::imapb(-19.2, 19.2, 3)},
                                       {12, "VTARGET_LOCATION_HAE", F::imapb(-900, 19000, 2)},
                                       {13, "VTARGET_BBOX_TOP_LEFT_LAT_OFFSET", F::imapb(-19.2, 19.2, 3)},
                                       {14, "VTARGET_BBOX_TOP_LEFT_LON_OFFSET", F::imapb(-19.2, 19.2, 3)},
                                       {15, "VTARGET_BBOX_BOTTOM_RIGHT_LAT_OFFSET", F::imapb(-19.2, 19.2, 3)},
                                       {16, "VTARGET_BBOX_BOTTOM_RIGHT_LON_OFFSET", F::imapb(-19.2, 19.2, 3)},
                                       {17, "VTARGET_LOCATION_PACK", F::raw()},
                                       {18, "VTARGET_GEOSPATIAL_CONTOUR_SERIES", F::raw()},
                                       {19, "VTARGET_CENTROID_ROW", F::variable(4)},
                                       {20, "VTARGET_CENTROID_COLUMN", F::variable(4)},
                                       {21, "VTARGET_FPA_INDEX_PACK", F::raw()},
                                       {22, "VTARGET_ALGORITHM_ID", F::variable(3)},
                                       {23, "VTARGET_DETECTION_STATUS", F::fixed(1)},
                                       {101, "VTARGET_VMASK", F::raw()},
                                       {102, "VTARGET_VOBJECT", F::raw()},
                                       {103, "VTARGET_VFEATURE", F::raw()},
                                       {104, "VTARGET_VTRACKER", F::raw()},
                                       {105, "VTARGET_VCHIP", F::raw()},
                                       {106, "VTARGET_VCHIP_SERIES", F::raw()},
                                       {107, "VTARGET_VOBJECT_SERIES", F::raw()},
                                   });
    return table;
}

const KlvTagTable &algorithmTable()
{
    static const KlvTagTable table(KLVBer::AlgorithmSet, {
                                                             {1, "ALGORITHM_ID", F::variable(3)},
                                                             {2, "ALGORITHM_NAME", F::raw(), true},
                                                             {3, "ALGORITHM_VERSION", F::raw(), true},
                                                             {4, "ALGORITHM_CLASS", F::fixed(1)},
                                                             {5, "ALGORITHM_CONFIDENCE", F::percent()},
                                                         });
    return table;
}

const KlvTagTable &ontologyTable()
{
    static const KlvTagTable table(KLVBer::OntologySet, {
                                                            {1, "ONTOLOGY_ID", F::variable(3)},
                                                            {2, "ONTOLOGY_URI", F::raw(), true},
                                                            {3, "ONTOLOGY_CONFIDENCE", F::percent()},
                                                            {4, "ONTOLOGY_FAMILY", F::raw(), true},
                                                        });
    return table;
}

} // namespace

const KlvTagTable &tagTable(uint8_t setCode)
{
    switch (setCode) {
    case KLVBer::VmtiSet:
        return vmtiTable();
    case KLVBer::VTargetPack:
        return vtargetTable();
    case KLVBer::AlgorithmSet:
        return algorithmTable();
    case KLVBer::OntologySet:
        return ontologyTable();
    default: {
        static const KlvTagTable none(setCode, {});
        return none;
    }
    }
}

void register_st0903(KLVRegistry &registry)
{
    vmtiTable().registerCodecs(registry);
    vtargetTable().registerCodecs(registry);
    algorithmTable().registerCodecs(registry);
    ontologyTable().registerCodecs(registry);
}

std::vector<KLVSet> decode_series(std::span<const uint8_t> bytes, uint8_t setCode)
{
    std::vector<KLVSet> sets;
    KlvSeriesReader reader(bytes, KlvSeriesReader::Kind::LocalSets);
    while (reader.next()) {
        KLVSet set(false, setCode);
        set.decode(reader.set());
        sets.push_back(std::move(set));
    }
    if (reader.error())
        throw std::runtime_error(reader.error());
    return sets;
}

std::vector<VTargetEntry> decode_vtarget_series(std::span<const uint8_t> bytes)
{
    std::vector<VTargetEntry> targets;
    KlvSeriesReader reader(bytes, KlvSeriesReader::Kind::VTargets);
    while (reader.next()) {
        KLVSet set(false, KLVBer::VTargetPack);
        set.decode(reader.set());
        targets.push_back({reader.targetId(), std::move(set)});
    }
    if (reader.error())
        throw std::runtime_error(reader.error());
    return targets;
}

const char *tagName(uint8_t setCode, uint32_t tag)
{
    return tagTable(setCode).spec(tag).name;
}

bool isTextTag(uint8_t setCode, uint32_t tag)
{
    return tagTable(setCode).spec(tag).text;
}

} // namespace misb::st0903
