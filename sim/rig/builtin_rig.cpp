// The built-in rig: a kept copy of sim/rig/builtin.json, as a raw string so
// that the simulation builds from its sources alone, with no step that turns
// the file into code. Edit the JSON file, then refresh this copy with
//   python3 scripts/refresh_builtin_rig.py
// The unit test SimulatedRig.BuiltinRigIsItsFile holds the two equal.
#include "../model/model.h"

namespace sim {

// Supplies the rig text that load_rig parses when neither use_rig_file nor QATODAQMX_SIM_RIG gives
// a non-empty path; simctl_builtin_rig returns the same pointer. It passes through the same strict
// parser as a rig file, so an unknown field, a duplicate device name or a loopback to a channel
// beyond a device's count leaves the inventory empty. Line ranges must match in length: line0:7 on
// port0 expands to eight lines, paired in order with the eight on port1. The JSON must never
// contain the raw string's closing delimiter. A namespace-scope const pointer has internal linkage
// by default, so rig.cpp can link to it only through the extern declaration in model.h.
const char *const BUILTIN_RIG = R"rig({
  "realtime": true,
  "devices": [
    {
      "name": "Dev1", "kind": "multifunction", "product_type": "PCIe-6363",
      "product_number": "0x7435", "category": 15858, "serial": "0x01A2B3C4",
      "ai": 8, "ao": 2, "ai_range": [-10, 10], "ao_range": [-10, 10], "max_rate": 1000000,
      "max_multi_rate": 1000000,
      "ports": [8, 8, 8], "counters": 4, "pfi": 16
    },
    {
      "name": "SimChassis1", "kind": "chassis", "product_type": "cDAQ-9174",
      "product_number": "0x7A30", "category": 14658, "serial": "0x80C0FFEE",
      "modules": [
        {"name": "SimChassis1Mod1", "product_type": "NI 9215", "product_number": "0x8000742E",
         "category": 14659, "serial": "0x0150A001", "ai": 4, "ai_terminal_configs": ["differential"]},
        {"name": "SimChassis1Mod2", "product_type": "NI 9263", "product_number": "0x7263",
         "category": 14659, "serial": "0x0150A002", "ao": 4},
        {"name": "SimChassis1Mod3", "product_type": "NI 9205", "product_number": "0x7205",
         "category": 14659, "serial": "0x0150A003", "ai": 16},
        {"name": "SimChassis1Mod4", "product_type": "NI 9264", "product_number": "0x7264",
         "category": 14659, "serial": "0x0150A004", "ao": 16}
      ]
    },
    {
      "name": "SimChassis2", "kind": "chassis", "product_type": "cDAQ-9178",
      "product_number": "0x7388", "category": 14658, "serial": "0x80C0FF02",
      "modules": [
        {"name": "SimChassis2Mod1", "product_type": "NI 9211", "product_number": "0x71CC",
         "category": 14659, "serial": "0x0170C001", "ai": 4, "ai_range": [-0.08, 0.08],
         "measures": ["thermocouple", "voltage"], "max_rate": 14},
        {"name": "SimChassis2Mod2", "product_type": "NI 9203", "product_number": "0x71C3",
         "category": 14659, "serial": "0x0170C002", "ai": 8, "ai_range": [-0.02, 0.02],
         "measures": ["current"], "max_rate": 200000},
        {"name": "SimChassis2Mod3", "product_type": "NI 9234", "product_number": "0x7482",
         "category": 14659, "serial": "0x0170C003", "ai": 4, "ai_range": [-5, 5],
         "measures": ["accelerometer", "voltage"], "excitations": [0.002, 0.004], "max_rate": 51200,
         "ai_terminal_configs": ["pseudodifferential"]},
        {"name": "SimChassis2Mod4", "product_type": "NI 9237", "product_number": "0x7357",
         "category": 14659, "serial": "0x0170C004", "ai": 4, "ai_range": [-0.025, 0.025],
         "measures": ["bridge", "strain_gauge"], "excitations": [2.0, 2.5, 3.3, 5.0, 10.0], "max_rate": 50000},
        {"name": "SimChassis2Mod5", "product_type": "NI 9216", "product_number": "0x7763",
         "category": 14659, "serial": "0x0170C005", "ai": 8,
         "measures": ["rtd"], "excitations": [0.001], "max_rate": 400},
        {"name": "SimChassis2Mod6", "product_type": "NI 9265", "product_number": "0x7265",
         "category": 14659, "serial": "0x0170C006", "ao": 4, "ao_range": [0, 0.02], "current_output": true}
      ]
    },
    {
      "name": "SimNet1", "kind": "network", "product_type": "NI 9185",
      "product_number": "0x9185", "category": 14829, "serial": "0x0160B001", "ai": 4
    }
  ],
  "loopback": [
    {"output": "Dev1/ao0", "input": "Dev1/ai0"},
    {"output": "Dev1/ao1", "input": "Dev1/ai1"},
    {"output": "SimChassis2Mod6/ao0", "input": "SimChassis2Mod2/ai0"},
    {"output": "SimChassis2Mod6/ao1", "input": "SimChassis2Mod2/ai1"},
    {"output": "SimChassis2Mod6/ao2", "input": "SimChassis2Mod2/ai2"},
    {"output": "SimChassis2Mod6/ao3", "input": "SimChassis2Mod2/ai3"}
  ],
  "digital_loopback": [
    {"output": "Dev1/port0/line0:7", "input": "Dev1/port1/line0:7"}
  ],
  "counter_outputs": [
    {"counter": "Dev1/ctr1", "terminal": "Dev1/PFI8"}
  ],
  "signals": [
    {"terminal": "Dev1/PFI8", "frequency": 1000, "duty_cycle": 0.5}
  ]
}
)rig";

}  // namespace sim
