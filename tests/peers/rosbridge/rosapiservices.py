"""The stand-in's rosapi service introspection and algorithm managers.

rosapi lists every service of the graph (its own, the ROS 2 parameter services
of each node of the parameter table, the managers'), tells each one's type and
describes request and response types as typedefs. Each algorithm manager
("/NODE/MANAGER") serves, per algorithm class, a JSON schema and a
configuration, and keeps the configuration registered last.
"""

import json

ROSAPI = {
    "/rosapi/nodes": "rosapi_msgs/srv/Nodes",
    "/rosapi/services": "rosapi_msgs/srv/Services",
    "/rosapi/service_type": "rosapi_msgs/srv/ServiceType",
    "/rosapi/service_request_details": "rosapi_msgs/srv/ServiceRequestDetails",
    "/rosapi/service_response_details": "rosapi_msgs/srv/ServiceResponseDetails",
}

PARAMETER_SERVICES = {
    "describe_parameters": "rcl_interfaces/srv/DescribeParameters",
    "get_parameter_types": "rcl_interfaces/srv/GetParameterTypes",
    "get_parameters": "rcl_interfaces/srv/GetParameters",
    "list_parameters": "rcl_interfaces/srv/ListParameters",
    "set_parameters": "rcl_interfaces/srv/SetParameters",
    "set_parameters_atomically": "rcl_interfaces/srv/SetParametersAtomically",
}

MANAGER_SERVICES = {
    "list_available_plugins": "algo_manager_msgs/srv/ListAvailablePlugins",
    "get_config_schema": "algo_manager_msgs/srv/GetConfigSchema",
    "get_config": "algo_manager_msgs/srv/GetConfig",
    "register_config": "algo_manager_msgs/srv/RegisterConfig",
}

# The fields of each message type: (name, type, array length), the length -1
# for a single value and 0 for a list of any length, as rosapi says.
FIELDS = {
    "rosapi_msgs/srv/Nodes_Request": [],
    "rosapi_msgs/srv/Nodes_Response": [("nodes", "string", 0)],
    "rosapi_msgs/srv/Services_Request": [],
    "rosapi_msgs/srv/Services_Response": [("services", "string", 0)],
    "rosapi_msgs/srv/ServiceType_Request": [("service", "string", -1)],
    "rosapi_msgs/srv/ServiceType_Response": [("type", "string", -1)],
    "rosapi_msgs/srv/ServiceRequestDetails_Request": [("type", "string", -1)],
    "rosapi_msgs/srv/ServiceRequestDetails_Response": [("typedefs", "rosapi_msgs/TypeDef", 0)],
    "rosapi_msgs/srv/ServiceResponseDetails_Request": [("type", "string", -1)],
    "rosapi_msgs/srv/ServiceResponseDetails_Response": [("typedefs", "rosapi_msgs/TypeDef", 0)],
    "rosapi_msgs/TypeDef": [("type", "string", -1), ("fieldnames", "string", 0), ("fieldtypes", "string", 0),
                            ("fieldarraylen", "int32", 0), ("examples", "string", 0),
                            ("constnames", "string", 0), ("constvalues", "string", 0)],
    "rcl_interfaces/srv/DescribeParameters_Request": [("names", "string", 0)],
    "rcl_interfaces/srv/DescribeParameters_Response": [("descriptors", "rcl_interfaces/ParameterDescriptor", 0)],
    "rcl_interfaces/srv/GetParameterTypes_Request": [("names", "string", 0)],
    "rcl_interfaces/srv/GetParameterTypes_Response": [("types", "uint8", 0)],
    "rcl_interfaces/srv/GetParameters_Request": [("names", "string", 0)],
    "rcl_interfaces/srv/GetParameters_Response": [("values", "rcl_interfaces/ParameterValue", 0)],
    "rcl_interfaces/srv/ListParameters_Request": [("prefixes", "string", 0), ("depth", "uint64", -1)],
    "rcl_interfaces/srv/ListParameters_Response": [("result", "rcl_interfaces/ListParametersResult", -1)],
    "rcl_interfaces/srv/SetParameters_Request": [("parameters", "rcl_interfaces/Parameter", 0)],
    "rcl_interfaces/srv/SetParameters_Response": [("results", "rcl_interfaces/SetParametersResult", 0)],
    "rcl_interfaces/srv/SetParametersAtomically_Request": [("parameters", "rcl_interfaces/Parameter", 0)],
    "rcl_interfaces/srv/SetParametersAtomically_Response": [("result", "rcl_interfaces/SetParametersResult", -1)],
    "rcl_interfaces/ListParametersResult": [("names", "string", 0), ("prefixes", "string", 0)],
    "rcl_interfaces/SetParametersResult": [("successful", "bool", -1), ("reason", "string", -1)],
    "rcl_interfaces/Parameter": [("name", "string", -1), ("value", "rcl_interfaces/ParameterValue", -1)],
    "rcl_interfaces/ParameterValue": [("type", "uint8", -1), ("bool_value", "bool", -1),
                                      ("integer_value", "int64", -1), ("double_value", "float64", -1),
                                      ("string_value", "string", -1), ("byte_array_value", "byte", 0),
                                      ("bool_array_value", "bool", 0), ("integer_array_value", "int64", 0),
                                      ("double_array_value", "float64", 0), ("string_array_value", "string", 0)],
    "rcl_interfaces/ParameterDescriptor": [("name", "string", -1), ("type", "uint8", -1),
                                           ("description", "string", -1), ("read_only", "bool", -1)],
    "algo_manager_msgs/srv/ListAvailablePlugins_Request": [],
    "algo_manager_msgs/srv/ListAvailablePlugins_Response": [("classes", "string", 0)],
    "algo_manager_msgs/srv/GetConfigSchema_Request": [("algo_class", "string", -1)],
    "algo_manager_msgs/srv/GetConfigSchema_Response": [("json_schema", "string", -1)],
    "algo_manager_msgs/srv/GetConfig_Request": [("algo_class", "string", -1)],
    "algo_manager_msgs/srv/GetConfig_Response": [("config_json", "string", -1)],
    "algo_manager_msgs/srv/RegisterConfig_Request": [("algo_class", "string", -1), ("config_json", "string", -1)],
    "algo_manager_msgs/srv/RegisterConfig_Response": [("success", "bool", -1), ("message", "string", -1)],
}

EXAMPLES = {"bool": "False", "string": "", "float64": "0.0", "float32": "0.0"}


def typedef(message_type):
    fields = FIELDS[message_type]
    return {"type": message_type,
            "fieldnames": [name for name, _, _ in fields],
            "fieldtypes": [kind for _, kind, _ in fields],
            "fieldarraylen": [length for _, _, length in fields],
            "examples": ["{}" if kind not in EXAMPLES and "/" in kind else EXAMPLES.get(kind, "0")
                         for _, kind, _ in fields],
            "constnames": [], "constvalues": []}


def typedefs(message_type):
    """The typedef of MESSAGE_TYPE first, then those of the types it holds."""
    found, pending = [], [message_type]
    while pending:
        current = pending.pop(0)
        if current in found or current not in FIELDS:
            continue
        found.append(current)
        pending.extend(kind for _, kind, _ in FIELDS[current] if "/" in kind)
    return [typedef(current) for current in found]


class RosApi:
    """rosapi's services list and introspection, and the managers' services."""

    def __init__(self, graph, managers, report):
        self.graph = graph
        # {"/NODE/MANAGER": {CLASS: {"schema": {...}, "config": {...}}}}
        self.managers = managers
        self.report = report
        self.refused = set()

    def service_types(self):
        types = dict(ROSAPI)
        for node in self.graph.nodes:
            for name, kind in PARAMETER_SERVICES.items():
                types["%s/%s" % (node, name)] = kind
        for manager in self.managers:
            for name, kind in MANAGER_SERVICES.items():
                types["%s/%s" % (manager, name)] = kind
        return types

    def answer(self, service, args):
        """(result, values) for SERVICE, or None when it is not one of these."""
        if service in self.refused:
            return False, "Service %s failed" % service
        if service == "/rosapi/services":
            return True, {"services": sorted(self.service_types())}
        if service == "/rosapi/service_type":
            return True, {"type": self.service_types().get(args.get("service", ""), "")}
        if service in ("/rosapi/service_request_details", "/rosapi/service_response_details"):
            suffix = "_Request" if service.endswith("request_details") else "_Response"
            return True, {"typedefs": typedefs(args.get("type", "") + suffix)}
        manager, _, operation = service.rpartition("/")
        classes = self.managers.get(manager)
        if classes is None or operation not in MANAGER_SERVICES:
            return None
        if operation == "list_available_plugins":
            return True, {"classes": list(classes)}
        algo = classes.get(args.get("algo_class", ""))
        if algo is None:
            return False, "Unknown algorithm class %r" % args.get("algo_class")
        if operation == "get_config_schema":
            return True, {"json_schema": json.dumps(algo["schema"])}
        if operation == "get_config":
            return True, {"config_json": json.dumps(algo.get("config", {}))}
        try:
            config = json.loads(args.get("config_json", ""))
        except ValueError as error:
            return True, {"success": False, "message": str(error)}
        algo["config"] = config
        self.report("registered", service=service, algo_class=args.get("algo_class"), config=config)
        return True, {"success": True, "message": ""}

    def command(self, command):
        """Whether COMMAND was one of these: refuse or accept {service}."""
        if command.get("cmd") == "refuse":
            self.refused.add(command["service"])
        elif command.get("cmd") == "accept":
            self.refused.discard(command["service"])
        else:
            return False
        return True
