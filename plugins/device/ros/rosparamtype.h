#pragma once

// The type codes of a ROS 2 parameter value, as rosbridge carries them.
namespace RosParamType {

enum Code {
    NotSet = 0,
    Bool = 1,
    Integer = 2,
    Double = 3,
    String = 4,
    ByteArray = 5,
    BoolArray = 6,
    IntegerArray = 7,
    DoubleArray = 8,
    StringArray = 9,
};

} // namespace RosParamType
