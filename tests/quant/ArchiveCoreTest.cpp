// The results archive's core without a database: the Westgard rules and
// the control limits, times, addresses, filters, the CSV table and the rows
// a calculation gives.
#include <gtest/gtest.h>

#include <cmath>

#include "ArchiveAddress.h"
#include "ArchiveFilter.h"
#include "ArchiveRows.h"
#include "ArchiveSchema.h"
#include "ArchiveTable.h"
#include "ArchiveTime.h"
#include "CalcMethods.h"
#include "ConcTestCurves.h"
#include "ControlChart.h"
#include "ICalibrationLookup.h"
#include "TConcCalculation.h"
#include "TRecordPlacement.h"
#include "WestgardRules.h"

using namespace velmora;

namespace {

using R = WestgardRules;

// Values at the given distances (in s) from a target of 100 with s = 2.
std::vector<double> AtZ(std::initializer_list<double> zs) {
  std::vector<double> v;
  for (double z : zs) v.push_back(100.0 + 2.0 * z);
  return v;
}

std::vector<std::uint8_t> Rules(const std::vector<double>& values) {
  std::vector<std::uint8_t> out;
  for (const auto& p : WestgardRules::Evaluate(values, ControlLimits{100.0, 2.0, 0})) out.push_back(p.Rules);
  return out;
}

// --- Westgard rules ----------------------------------------------------------

TEST(WestgardRulesTest, EachRuleIsReportedWhereItsPatternCompletes) {
  // 1-2s alone, then 1-3s (with 1-2s), then 2-2s on the high side, then R-4s.
  const auto r = Rules(AtZ({0.5, 2.5, 0.2, 3.4, -0.3, 2.2, 2.4, -0.5, 2.1, -2.3}));
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(r[1], R::k1_2s);
  EXPECT_EQ(r[3], R::k1_2s | R::k1_3s);
  EXPECT_EQ(r[5], R::k1_2s);
  EXPECT_EQ(r[6], R::k1_2s | R::k2_2s);  // the second of two beyond +2s
  EXPECT_EQ(r[8], R::k1_2s);
  EXPECT_EQ(r[9], R::k1_2s | R::kR_4s);  // +2.1s then -2.3s
  EXPECT_EQ(WestgardRules::Names(r[9]), (std::vector<std::string>{"1-2s", "R-4s"}));
}

TEST(WestgardRulesTest, RunsOfFourBeyondOneSAndTenOnOneSide) {
  // Four beyond +1s: reported at the fourth (and at a fifth that continues).
  auto r = Rules(AtZ({1.2, 1.5, 1.1, 1.8, 1.3, -0.2}));
  EXPECT_EQ(r[2], 0);
  EXPECT_EQ(r[3], R::k4_1s);
  EXPECT_EQ(r[4], R::k4_1s);
  // Interrupted by a point inside ±1s: no 4-1s.
  r = Rules(AtZ({-1.2, -1.5, -0.9, -1.8, -1.3}));
  for (auto rules : r) EXPECT_EQ(rules & R::k4_1s, 0);
  // Ten below the target: 10x at the tenth and the eleventh.
  r = Rules(AtZ({-0.1, -0.2, -0.3, -0.1, -0.5, -0.2, -0.4, -0.1, -0.2, -0.3, -0.6, 0.1}));
  EXPECT_EQ(r[8], 0);
  EXPECT_EQ(r[9], R::k10x);
  EXPECT_EQ(r[10], R::k10x);
  EXPECT_EQ(r[11], 0);
  // A point exactly on the target belongs to neither side and breaks the run.
  r = Rules(AtZ({0.1, 0.1, 0.1, 0.1, 0.1, 0.0, 0.1, 0.1, 0.1, 0.1, 0.1}));
  for (auto rules : r) EXPECT_EQ(rules, 0);
}

TEST(WestgardRulesTest, LimitsAreStrictAndUnusableLimitsJudgeNothing) {
  // Exactly 2s, 3s and 1s are not beyond: -3s is a warning only, and
  // follows a point that is not beyond 2s.
  auto r = Rules(AtZ({2.0, 2.0, -3.0, 1.0, 1.0, 1.0, 1.0}));
  EXPECT_EQ(r, (std::vector<std::uint8_t>{0, 0, R::k1_2s, 0, 0, 0, 0}));
  // Opposite sides beyond 2s but not adjacent: no R-4s.
  r = Rules(AtZ({2.5, 0.0, -2.5}));
  EXPECT_EQ(r[2], R::k1_2s);
  // No spread: nothing is judged, z is 0.
  const auto points = WestgardRules::Evaluate(AtZ({5, 6, 7}), ControlLimits{100.0, 0.0, 0});
  for (const auto& p : points) {
    EXPECT_EQ(p.Rules, 0);
    EXPECT_EQ(p.Z, 0.0);
  }
  EXPECT_FALSE(WestgardRules::Rejects(R::k1_2s));
  EXPECT_TRUE(WestgardRules::Rejects(R::k1_2s | R::k10x));
}

TEST(ControlLimitsTest, EstimatedFromTheFirstTwentyResultsOnly) {
  std::vector<double> values;
  for (int i = 0; i < 20; ++i) values.push_back(i % 2 ? 11.0 : 9.0);  // mean 10, s = sqrt(20/19)
  values.push_back(1000.0);                                           // after the baseline: not counted
  const auto limits = ControlLimits::FromFirst(values);
  ASSERT_TRUE(limits);
  EXPECT_DOUBLE_EQ(limits->Target, 10.0);
  EXPECT_NEAR(limits->Sd, std::sqrt(20.0 / 19.0), 1e-12);
  EXPECT_EQ(limits->FromResults, 20u);
  EXPECT_DOUBLE_EQ(limits->Warning(1), 10.0 + 2 * limits->Sd);
  EXPECT_DOUBLE_EQ(limits->Action(-1), 10.0 - 3 * limits->Sd);
  // Fewer results: all of them.
  const std::vector<double> three{1.0, 2.0, 3.0};
  EXPECT_DOUBLE_EQ(ControlLimits::FromFirst(three)->Sd, 1.0);
  EXPECT_EQ(ControlLimits::FromFirst(three)->FromResults, 3u);
  // Nothing to estimate from.
  EXPECT_FALSE(ControlLimits::FromFirst(std::vector<double>{5.0}));
  EXPECT_FALSE(ControlLimits::FromFirst(std::vector<double>{5.0, 5.0, 5.0}));
  EXPECT_FALSE(ControlLimits::FromFirst(std::vector<double>{5.0, NAN}));
}

TEST(ControlChartTest, PointsInTimeOrderInOneUnitWithTheirRules) {
  auto row = [](std::int64_t id, std::int64_t t, double v, const char* unit) {
    ArchiveRow r;
    r.Id = id;
    r.Control = "QC-1";
    r.Element = "Cd";
    r.Unit = unit;
    r.TimeMs = t;
    r.Value = v;
    return r;
  };
  // Stored out of order; one typed in another unit.
  std::vector<ArchiveRow> rows = {row(3, 3000, 10.0, "mg/dm³"), row(1, 1000, 10.0, "mg/dm³"),
                                  row(2, 2000, 10.0, "mg/dm³"), row(4, 2500, 9999.0, "µg/dm³"),
                                  row(5, 4000, 17.0, "mg/dm³")};
  auto chart = ControlChart::Of(rows, ControlLimits{10.0, 2.0, 0});
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->Points.size(), 4u);
  EXPECT_EQ(chart->OtherUnits, 1u);
  EXPECT_EQ(chart->Unit, "mg/dm³");
  EXPECT_EQ(chart->Points[0].Id, 1);
  EXPECT_EQ(chart->Points[3].Id, 5);
  EXPECT_DOUBLE_EQ(chart->Points[3].Z, 3.5);
  EXPECT_EQ(chart->Points[3].Rules, R::k1_2s | R::k1_3s);
  EXPECT_EQ(chart->Breaking(), 1u);
  EXPECT_EQ(chart->Rejecting(), 1u);
  // Without entered limits the baseline estimates them; a flat series cannot.
  EXPECT_FALSE(ControlChart::Of({row(1, 1, 5, "u"), row(2, 2, 5, "u")}));
  EXPECT_FALSE(ControlChart::Of(rows, ControlLimits{10.0, 0.0, 0}));
}

// --- Times ---------------------------------------------------------------------

TEST(ArchiveTimeTest, FormatsAndReadsIso8601InUtc) {
  EXPECT_EQ(ArchiveTime::Format(0), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(ArchiveTime::Format(951782400000 + 45296789), "2000-02-29T12:34:56.789Z");
  EXPECT_EQ(ArchiveTime::Format(-1), "1969-12-31T23:59:59.999Z");
  for (std::int64_t ms : {0LL, 951782400000LL + 45296789, -1LL, 4102444799999LL, 1741824000123LL})
    EXPECT_EQ(ArchiveTime::Parse(ArchiveTime::Format(ms)), ms);
  EXPECT_EQ(ArchiveTime::Parse("2000-02-29"), 951782400000);
  EXPECT_TRUE(ArchiveTime::IsDateOnly("2000-02-29"));
  EXPECT_FALSE(ArchiveTime::IsDateOnly("2000-02-29T00:00"));
  EXPECT_EQ(ArchiveTime::Parse("2000-02-29T01:00"), 951782400000 + 3600000);
  EXPECT_EQ(ArchiveTime::Parse("2000-02-29 01:00:00,5"), 951782400000 + 3600500);
  EXPECT_EQ(ArchiveTime::Parse("2000-02-29T03:00:00+02:00"), 951782400000 + 3600000);
  EXPECT_EQ(ArchiveTime::Parse("2000-02-29T00:00:00-0130"), 951782400000 + 5400000);
  EXPECT_EQ(ArchiveTime::Parse("2000-02-29T00:00:00.1234567Z"), 951782400000 + 123);
  for (const char* bad :
       {"", "2001-02-29", "2000-13-01", "2000-01-32", "2000-1-01", "2000-01-01T24:00", "2000-01-01T10:61",
        "2000-01-01T10:00Zx", "2000-01-01T10:00+25:00", "2000-01-01T10:00:00.", "yesterday", "2000-01-01X10:00"})
    EXPECT_FALSE(ArchiveTime::Parse(bad)) << bad;
}

// --- Addresses -------------------------------------------------------------------

TEST(ArchiveAddressTest, ReadsLibpqUrisAndFileNames) {
  auto a = ArchiveAddress::Parse("postgresql://lab:s%40cret@db.lab.local:5433/results?connect_timeout=5");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->kind, ArchiveAddress::Kind::Postgres);
  EXPECT_EQ(a->User, "lab");
  EXPECT_EQ(a->Password, "s@cret");
  EXPECT_EQ(a->Host, "db.lab.local");
  EXPECT_EQ(a->Port, 5433);
  EXPECT_EQ(a->Database, "results");
  EXPECT_EQ(a->Options.at("connect_timeout"), "5");
  EXPECT_EQ(a->Display(), "postgresql://lab@db.lab.local:5433/results");  // no password

  // A Unix socket folder and port given as parameters win over the authority.
  a = ArchiveAddress::Parse("postgresql://tester@localhost/qc?host=%2Ftmp%2Fpg%20x&port=6543");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Host, "/tmp/pg x");
  EXPECT_EQ(a->Port, 6543);
  EXPECT_EQ(a->Display(), "postgresql://tester@/qc?host=/tmp/pg x&port=6543");
  a = ArchiveAddress::Parse("postgres://[::1]:5432/db");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Host, "::1");
  EXPECT_EQ(a->Port, 5432);

  a = ArchiveAddress::Parse("/var/lab/Results.sqlite");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->kind, ArchiveAddress::Kind::Sqlite);
  EXPECT_EQ(a->File, "/var/lab/Results.sqlite");

  for (const char* bad :
       {"", "postgresql://h:99999/db", "postgresql://h:5x/db", "postgresql://u%zz@h/db", "postgresql://h/db?port=0",
        "postgresql://h/db?novalue", "postgresql://h/db?options=-c x", "postgresql://[::1/db"})
    EXPECT_FALSE(ArchiveAddress::Parse(bad)) << bad;
}

// --- Filters, schema, table -----------------------------------------------------------

TEST(ArchiveFilterTest, ValuesGoToBoundParametersAndMatchTheSameRows) {
  ArchiveFilter f;
  f.Element = "Cd'; DROP TABLE results; --";
  f.FromMs = 10;
  f.ToMs = 20;
  f.Only = ArchiveFilter::Kind::Controls;
  std::vector<ArchiveFilter::Param> params;
  const std::string sql = ArchiveSchema::SelectSql(f, params);
  EXPECT_EQ(sql.find("DROP"), std::string::npos);
  EXPECT_NE(sql.find("element = ? AND time_ms >= ? AND time_ms <= ? AND control <> ''"), std::string::npos) << sql;
  ASSERT_EQ(params.size(), 3u);
  EXPECT_EQ(params[0].Text, f.Element);
  EXPECT_EQ(params[1].Integer, 10);
  EXPECT_EQ(params[2].Integer, 20);

  ArchiveRow row;
  row.Element = *f.Element;
  row.Control = "QC";
  row.TimeMs = 20;
  EXPECT_TRUE(f.Matches(row));
  row.TimeMs = 21;
  EXPECT_FALSE(f.Matches(row));
  row.TimeMs = 10;
  row.Control.clear();
  EXPECT_FALSE(f.Matches(row));
  // The migrations are numbered 1, 2, ... up to the current version, alike for both databases.
  for (auto dialect : {ArchiveSchema::Dialect::Sqlite, ArchiveSchema::Dialect::Postgres}) {
    const auto migrations = ArchiveSchema::Migrations(dialect);
    ASSERT_EQ(static_cast<int>(migrations.size()), ArchiveSchema::CurrentVersion());
    for (std::size_t i = 0; i < migrations.size(); ++i) EXPECT_EQ(migrations[i].Version, static_cast<int>(i) + 1);
  }
}

TEST(ArchiveTableTest, CsvQuotesTextKeepsNumbersExactAndLeavesUnknownsEmpty) {
  ArchiveRow r;
  r.Id = 7;
  r.Sample = "Well \"A\", north";
  r.Element = "Pb";
  r.Value = 0.1;
  r.Unit = "mg/dm³";
  r.Lod = 1e-7;
  r.Method = 5;
  r.Operator = "=HYPERLINK(\"x\")";
  r.TimeMs = 1000;
  r.Simulated = true;
  const std::string csv = ArchiveTable::Csv({r});
  EXPECT_EQ(csv,
            "Id,Sample,Control,Element,Value,Unit,Uncertainty,Lod,Method,Calibration,Document,DocumentSha256,Curves,"
            "Operator,Workstation,Time,Simulated\r\n"
            "7,\"Well \"\"A\"\", north\",,Pb,0.1,mg/dm³,,1e-07,5,,,,,\"'=HYPERLINK(\"\"x\"\")\",,"
            "1970-01-01T00:00:01.000Z,1\r\n");
}

// --- Rows of a calculation ---------------------------------------------------------------

class FixedCalibration : public ICalibrationLookup {
 public:
  explicit FixedCalibration(TSingleCalibration c) : c_(std::move(c)) {}
  double ConcentrationFromCalibration(const std::string& name, std::int32_t top, std::int32_t bottom,
                                      double signal) const override {
    return name == c_.Name ? c_.Concentration(signal, top, bottom) : -1.0;
  }
  double CalibrationUncertainty(const std::string& name, std::int32_t top, std::int32_t bottom, double signal,
                                int replicates) const override {
    return name == c_.Name ? c_.ConcentrationUncertainty(signal, replicates, top, bottom) : -1.0;
  }
  bool ActiveCalibration(const std::string&, TCalibrationCurves&) const override { return false; }

 private:
  TSingleCalibration c_;
};

TEST(ArchiveRowsTest, StandardAdditionsGiveSampleValuesWithTheirUncertaintyInSampleUnits) {
  conctest::Curves curves;
  // Pb on a line with a little scatter over three additions; Cd without a
  // usable result (its slope is not positive).
  curves.Add(1, {{"Pb", 10.0, 10.1}, {"Cd", 5.0, 1.0}});
  curves.Add(2, {{"Pb", 20.2, 10.1}, {"Cd", 5.0, 1.0}});
  curves.Add(3, {{"Pb", 29.9, 10.1}, {"Cd", 5.0, 1.0}});
  curves.Add(4, {{"Pb", 40.1, 10.1}, {"Cd", 5.0, 1.0}});
  curves.SetVolume(5, 10.0);
  curves.SetVolume(6, 0.1);
  curves.SetVolume(7, 0.1);
  curves.SetVolume(8, 0.1);
  curves.SetVolume(0, 5.0);     // aliquot
  curves.SetVolume(1, 1.0);     // dilution
  curves.SetUnits(5, 2, 4, 2);  // cell mg/dm³, sample µg/dm³
  for (std::size_t i = 0; i < 4; ++i) curves[i].DatabaseName = std::to_string(11 + i);
  TConcCalculation calc;
  calc.SetCurves(curves.All());
  ASSERT_TRUE(calc.SelectMethod(CalcMethods::kStandardAdditions));
  calc.Recalculate();
  ASSERT_TRUE(calc.RequirementsMet());

  ArchiveRows::Origin origin{"River 12", "", "/lab/doc.tvx", std::string(64, 'a'), "ana", "ws1", 1234};
  const auto rows = ArchiveRows::FromCalculation(calc, origin);
  ASSERT_EQ(rows.size(), 1u);
  const ArchiveRow& pb = rows[0];
  const TCalcElement& e = calc.Elements()[0];
  ASSERT_EQ(e.Name, "Pb");
  EXPECT_EQ(pb.Element, "Pb");
  EXPECT_EQ(pb.Value, e.SampleResult);
  EXPECT_EQ(pb.Unit, "µg/dm³");
  EXPECT_EQ(pb.Method, CalcMethods::kStandardAdditions);
  // Cell 10 cm³ from an aliquot of 5: the sample holds twice the cell, in µg: ×2000.
  EXPECT_NEAR(pb.Value, e.CellResult * 2000.0, 1e-9 * pb.Value);
  ASSERT_TRUE(pb.Uncertainty);
  ASSERT_GT(e.Uncertainty, 0.0);
  EXPECT_NEAR(*pb.Uncertainty, e.Uncertainty * 2000.0, 1e-9 * *pb.Uncertainty);
  EXPECT_FALSE(pb.Lod);
  EXPECT_EQ(pb.Sample, "River 12");
  EXPECT_EQ(pb.Document, "/lab/doc.tvx");
  EXPECT_EQ(pb.TimeMs, 1234);
  EXPECT_EQ(pb.Curves, "11, 12, 13, 14");
  EXPECT_FALSE(pb.Simulated);

  // A control keeps no sample name; emulator curves flag every row.
  curves[0].Params.SetComments(std::string(TRecordPlacement::SimulatedMark) + "Pb 10");
  origin.Control = "QC low";
  const auto control = ArchiveRows::FromCalculation(calc, origin);
  ASSERT_EQ(control.size(), 1u);
  EXPECT_TRUE(control[0].Sample.empty());
  EXPECT_EQ(control[0].Control, "QC low");
  EXPECT_TRUE(control[0].Simulated);
}

TEST(ArchiveRowsTest, ByCalibrationNamesTheCalibrationAndCarriesItsLimitOfDetection) {
  TSingleCalibration c;
  c.Name = "Cu";
  c.Title = "spring";
  c.FileName = "/data/Calibrations/3";
  c.UnitTop = 5;
  c.UnitBottom = 2;
  c.Points = {{0.0, 0.1}, {1.0, 4.0}, {2.0, 8.1}, {3.0, 11.9}};
  c.Intercept = 0.08;
  c.Slope = 3.95;
  ASSERT_GT(c.Figures().Lod(), 0.0);

  conctest::Curves curves;
  curves.Add(1, {{"Cu", 6.0}});
  curves.SetVolume(0, 10.0);
  curves.SetVolume(1, 4.0);     // diluted four times: the sample holds 4× the cell
  curves.SetUnits(4, 2, 5, 2);  // cell µg/dm³, sample mg/dm³
  FixedCalibration lookup(c);
  TConcCalculation calc;
  calc.SetCurves(curves.All());
  calc.SetCalibrations(&lookup);
  ASSERT_TRUE(calc.SelectMethod(CalcMethods::kByCalibration));
  calc.Recalculate();
  const auto rows = ArchiveRows::FromCalculation(
      calc, {}, [&c](const std::string& name) { return name == c.Name ? c : TSingleCalibration{}; });
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Calibration, "Cu \"spring\" (3)");
  EXPECT_EQ(rows[0].Unit, "mg/dm³");
  const double factor = rows[0].Value / calc.Elements()[0].CellResult;  // µg → mg and ×4
  EXPECT_NEAR(factor, 4e-3, 1e-12);
  ASSERT_TRUE(rows[0].Lod);
  // The limit is in mg/dm³ on the line, that is 1000× in µg/dm³ in the cell.
  EXPECT_NEAR(*rows[0].Lod, c.Figures().Lod() * 1000.0 * factor, 1e-12);
  ASSERT_TRUE(rows[0].Uncertainty);
  EXPECT_NEAR(*rows[0].Uncertainty, calc.Elements()[0].Uncertainty * factor, 1e-12);

  EXPECT_EQ(ArchiveRows::PlainCaption("cm^2^/s"), "cm²/s");
  EXPECT_EQ(ArchiveRows::UnitText(7, -1), "kg/?");
}

}  // namespace
