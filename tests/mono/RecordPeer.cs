// A test-only peer for the player record's stored form: the same two classes as the game's
// record, serialized by the runtime's BinaryFormatter. Tests run it to check that the game's
// MS-NRBF writer and reader agree with an independent implementation of the format.
//
//   write <case> <file>      make the named record and serialize it into <file>
//   read <file>              deserialize <file> and print the record as JSON, keys in
//                            declaration order, as anvilheart-save dump does
//   base64 <file>            print the Base64 text of <file>'s bytes
//   cases                    print the names of the records 'write' can make
//   bench <case> <n>         time n serializations and n deserializations after warm-up,
//                            print "serialize <ns per op>" and "deserialize <ns per op>"
//
// The assembly is compiled as "Anvilheart", version 1.0.0.0, so the library name the
// formatter writes is the one the game writes.

using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class ItemList
{
    public int itemID;
    public int itemAmount;
    public int itemGrade;
    public int itemEnchant;
    public int slotPosition;

    public ItemList(int id, int amount, int grade, int enchant, int slot = 999)
    {
        itemID = id;
        itemAmount = amount;
        itemGrade = grade;
        itemEnchant = enchant;
        slotPosition = slot;
    }
}

[Serializable]
public class PlayerData
{
    public int level = 1;
    public float exp;
    public int reputation;
    public int money = 500;
    public List<ItemList> item = new List<ItemList>();
    public int booster;
    public bool removeAd = true;
    public bool vibration = true;
    public bool tutorialComplete;
    public int newbie;
    public int demoInt;
    public int chargingBoost;
    public int treasureAmount;
    public bool isTraveling;
    public int OriginSetTime;
    public string GoalTime;
    public int productionNum;
    public bool purchase_Inventory1;
    public bool purchase_Inventory2;
    public int runes;
    public int skillPoint;
    public int[] skillSet = new int[10];
    public bool[] quest = new bool[28];
}

// The named records; the game's tests build the same ones under the same names.
static class RecordCases
{
    public static readonly string[] Names = {
        "fresh", "busy", "entries200", "many", "capacity", "unicode", "long", "empty-goal",
        "odd-arrays", "null-arrays"
    };

    static PlayerData Busy(int entries)
    {
        var data = new PlayerData();
        data.level = 37;
        data.exp = 1234.5f;
        data.reputation = -12;
        data.money = 2000000000;
        for (int n = 0; n < entries; n++)
        {
            data.item.Add(new ItemList(100 + (n * 37) % 400, 1 + n % 99, n % 4, n % 6,
                                       n % 3 == 0 ? 999 : 100 + n));
        }
        data.booster = 3;
        data.removeAd = false;
        data.vibration = false;
        data.tutorialComplete = true;
        data.newbie = 1;
        data.demoInt = -7;
        data.chargingBoost = 9;
        data.treasureAmount = 44;
        data.isTraveling = true;
        data.OriginSetTime = 3600;
        data.GoalTime = "12/23/2026 17:45:00";
        data.productionNum = 777;
        data.purchase_Inventory1 = true;
        data.purchase_Inventory2 = true;
        data.runes = 55;
        data.skillPoint = 2;
        data.skillSet = new int[] { 5, 0, 3, 1, 0, 2, 0, 4, 0, 1 };
        for (int q = 0; q < data.quest.Length; q += 3)
        {
            data.quest[q] = true;
        }
        return data;
    }

    public static PlayerData Make(string name)
    {
        PlayerData data;
        switch (name)
        {
            case "fresh": return new PlayerData();
            case "busy": return Busy(7);
            case "entries200": return Busy(200);
            case "many": return Busy(600);
            case "capacity": return Busy(5);
            case "unicode":
                data = Busy(2);
                data.GoalTime = "2026. 12. 23. \uC624\uD6C4 5:45:00 \u2014 \U0001F528 \u00E9\0!";
                return data;
            case "long":
                data = new PlayerData();
                data.GoalTime = new string('x', 20000) + "\u65E5";
                return data;
            case "empty-goal":
                data = new PlayerData();
                data.GoalTime = "";
                return data;
            case "odd-arrays":
                data = new PlayerData();
                data.skillSet = new int[] { 1, -2, int.MaxValue, int.MinValue };
                data.quest = new bool[] { true };
                return data;
            case "null-arrays":
                data = new PlayerData();
                data.skillSet = null;
                data.quest = null;
                return data;
        }
        throw new ArgumentException("unknown case '" + name + "'");
    }
}

// The record as JSON text, in the layout of the game's save tool.
static class RecordJson
{
    public static string Write(PlayerData d)
    {
        var json = new StringBuilder();
        json.Append('{');
        Field(json, "level", Int(d.level), true);
        Field(json, "exp", d.exp.ToString("R", CultureInfo.InvariantCulture), false);
        Field(json, "reputation", Int(d.reputation), false);
        Field(json, "money", Int(d.money), false);
        var items = new List<string>();
        if (d.item != null)
        {
            foreach (ItemList e in d.item)
            {
                items.Add("{\"itemID\":" + Int(e.itemID) + ",\"itemAmount\":" + Int(e.itemAmount) +
                          ",\"itemGrade\":" + Int(e.itemGrade) + ",\"itemEnchant\":" +
                          Int(e.itemEnchant) + ",\"slotPosition\":" + Int(e.slotPosition) + "}");
            }
        }
        Field(json, "item", "[" + string.Join(",", items) + "]", false);
        Field(json, "booster", Int(d.booster), false);
        Field(json, "removeAd", Bool(d.removeAd), false);
        Field(json, "vibration", Bool(d.vibration), false);
        Field(json, "tutorialComplete", Bool(d.tutorialComplete), false);
        Field(json, "newbie", Int(d.newbie), false);
        Field(json, "demoInt", Int(d.demoInt), false);
        Field(json, "chargingBoost", Int(d.chargingBoost), false);
        Field(json, "treasureAmount", Int(d.treasureAmount), false);
        Field(json, "isTraveling", Bool(d.isTraveling), false);
        Field(json, "OriginSetTime", Int(d.OriginSetTime), false);
        Field(json, "GoalTime", d.GoalTime == null ? "null" : Text(d.GoalTime), false);
        Field(json, "productionNum", Int(d.productionNum), false);
        Field(json, "purchase_Inventory1", Bool(d.purchase_Inventory1), false);
        Field(json, "purchase_Inventory2", Bool(d.purchase_Inventory2), false);
        Field(json, "runes", Int(d.runes), false);
        Field(json, "skillPoint", Int(d.skillPoint), false);
        var skills = new List<string>();
        foreach (int s in d.skillSet ?? new int[0]) skills.Add(Int(s));
        Field(json, "skillSet", "[" + string.Join(",", skills) + "]", false);
        var quests = new List<string>();
        foreach (bool q in d.quest ?? new bool[0]) quests.Add(Bool(q));
        Field(json, "quest", "[" + string.Join(",", quests) + "]", false);
        json.Append('}');
        return json.ToString();
    }

    static void Field(StringBuilder json, string name, string value, bool first)
    {
        if (!first) json.Append(',');
        json.Append('"').Append(name).Append("\":").Append(value);
    }

    static string Int(int value) { return value.ToString(CultureInfo.InvariantCulture); }
    static string Bool(bool value) { return value ? "true" : "false"; }

    static string Text(string text)
    {
        var json = new StringBuilder("\"");
        foreach (char c in text)
        {
            if (c == '"' || c == '\\') json.Append('\\').Append(c);
            else if (c < 0x20 || c > 0x7E) json.Append("\\u").Append(((int)c).ToString("x4"));
            else json.Append(c);
        }
        return json.Append('"').ToString();
    }
}

static class RecordPeer
{
    static byte[] Serialize(BinaryFormatter formatter, PlayerData data)
    {
        using (var stream = new MemoryStream())
        {
            formatter.Serialize(stream, data);
            return stream.ToArray();
        }
    }

    static PlayerData Deserialize(BinaryFormatter formatter, byte[] bytes)
    {
        using (var stream = new MemoryStream(bytes))
        {
            return (PlayerData)formatter.Deserialize(stream);
        }
    }

    static void Bench(string name, int iterations)
    {
        var formatter = new BinaryFormatter();
        PlayerData data = RecordCases.Make(name);
        byte[] bytes = Serialize(formatter, data);
        for (int i = 0; i < Math.Max(1000, iterations / 10); i++)
        {
            Deserialize(formatter, Serialize(formatter, data));
        }
        var clock = Stopwatch.StartNew();
        for (int i = 0; i < iterations; i++) bytes = Serialize(formatter, data);
        double serialize = clock.Elapsed.TotalMilliseconds * 1e6 / iterations;
        clock.Restart();
        for (int i = 0; i < iterations; i++) data = Deserialize(formatter, bytes);
        double deserialize = clock.Elapsed.TotalMilliseconds * 1e6 / iterations;
        Console.WriteLine("serialize " + serialize.ToString("F1", CultureInfo.InvariantCulture));
        Console.WriteLine("deserialize " + deserialize.ToString("F1", CultureInfo.InvariantCulture));
    }

    static int Main(string[] args)
    {
        try
        {
            string mode = args.Length > 0 ? args[0] : "";
            var formatter = new BinaryFormatter();
            if (mode == "write" && args.Length == 3)
            {
                File.WriteAllBytes(args[2], Serialize(formatter, RecordCases.Make(args[1])));
            }
            else if (mode == "read" && args.Length == 2)
            {
                Console.Out.Write(RecordJson.Write(Deserialize(formatter, File.ReadAllBytes(args[1]))));
            }
            else if (mode == "base64" && args.Length == 2)
            {
                Console.Out.Write(Convert.ToBase64String(File.ReadAllBytes(args[1])));
            }
            else if (mode == "cases" && args.Length == 1)
            {
                Console.Out.Write(string.Join("\n", RecordCases.Names));
            }
            else if (mode == "bench" && args.Length == 3)
            {
                Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture));
            }
            else
            {
                Console.Error.WriteLine("usage: write <case> <file> | read <file> | base64 <file> | " +
                                        "cases | bench <case> <iterations>");
                return 2;
            }
            return 0;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
