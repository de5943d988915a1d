// The list members of the text table. Each read builds the list anew, looking every entry up in
// the language stored at that moment.
#include "text/tex.h"

namespace {

using Entry = std::vector<std::string>;  // [name, description, label]

// The labels are never shown; their rows differ by entry and are kept as they are.
std::string LabelHero1Power() { return Tex::Tl({"TypeAttack Skill 1 Hero 1", "Name Skill 1", "Tiếng Nga"}); }
// Two cells only, so Russian falls back to the English text; LabelHero1Power has a third cell,
// which is why the two are separate.
std::string LabelSkill1() { return Tex::Tl({"TypeAttack Skill 1 Hero 1", "Name Skill 1"}); }
// Differs from LabelSkill1 in the English cell alone; the Vietnamese cell is the same.
std::string LabelSkill2() { return Tex::Tl({"TypeAttack Skill 2 Hero 1", "Name Skill 1"}); }

// The name and description are common to all six heroes, and the flag changes nothing but the
// label. Only Hero1 passes true.
Entry InternalPower(bool firstHero) {
  // The entry is a plain vector, so position is the only thing that tells name, description and
  // label apart. Keep that order here and in every skill below.
  return {Tex::Tl({"Internal Power", "Nội lực", "Внутренняя сила"}),
          Tex::Tl({"Upgrade will increase hero's internal power.", "Nâng cấp sẽ tăng nội lực của anh hùng.",
                   "Улучшение увеличивает внутреннюю силу героя."}),
          firstHero ? LabelHero1Power() : LabelSkill1()};
}

// Hero 6 shares hero 4's skill names in Vietnamese and Russian, and its first description in all
// three languages.
std::string LaserBeamDescription() {
  // An edit here changes the first skill of both hero 4 and hero 6. If one of them needs its own
  // wording, give it a separate row.
  return Tex::Tl({"Shooting laser beams causes the enemy to decrease healthy point (HP).",
                  "Bắn tia laser làm kẻ địch mất máu (HP).", "Лазерные лучи снижают здоровье (HP) врагов."});
}

// Returns three entries in fixed order: internal power, first skill, second skill. Readers index
// them by position, so the other hero functions must follow the same order. This is the one hero
// whose first skill carries LabelSkill1; the others use LabelSkill2 for both skills.
std::vector<Entry> Hero1() {
  return {InternalPower(true),
          {Tex::Tl({"Super Rocket", "Siêu tên lửa", "Суперракета"}),
           Tex::Tl({"Shoot multiple missiles in wide range at the same time and can shoot to any place on the map.",
                    "Phóng nhiều tên lửa cùng lúc trên diện rộng, có thể bắn tới bất kỳ đâu trên bản đồ.",
                    "Выпускает сразу много ракет по широкой площади, в любую точку карты."}),
           LabelSkill1()},
          {Tex::Tl({"Activate The Armor", "Kích hoạt giáp", "Активация брони"}),
           Tex::Tl({"The power will be increased several times in a period of time.",
                    "Sức mạnh tăng lên nhiều lần trong một khoảng thời gian.",
                    "На время сила возрастает в несколько раз."}),
           LabelSkill2()}};
}

std::vector<Entry> Hero2() {
  // Long texts are split into adjacent literals that the compiler joins, so the space at the end
  // of a piece is needed to keep words apart. The commas between cells matter just as much:
  // dropping one would merge two languages into a single cell and shift the rest.
  return {
      InternalPower(false),
      {Tex::Tl({"Machine Guns", "Súng máy", "Пулемёты"}),
       Tex::Tl({"Put a machine gun in the air at any position on the map and shoot all types of enemies in the "
                "selected range with great damage.",
                "Đặt súng máy trên không ở bất kỳ vị trí nào trên bản đồ, bắn mọi loại kẻ địch trong vùng đã chọn với "
                "sát thương lớn.",
                "Ставит пулемёт в воздухе в любой точке карты; он наносит большой урон всем врагам в выбранной зоне."}),
       LabelSkill2()},
      {Tex::Tl({"Super Light", "Siêu ánh sáng", "Суперлуч"}),
       Tex::Tl({"Super light shines at the enemies directly which make them decrease healthy point (HP) continuously.",
                "Siêu ánh sáng chiếu thẳng vào kẻ địch, làm chúng mất máu (HP) liên tục.",
                "Суперлуч бьёт прямо во врагов и непрерывно снижает их здоровье (HP)."}),
       LabelSkill2()}};
}

std::vector<Entry> Hero3() {
  // The limit of 5 fireballs is written out in all three cells and is not taken from any game
  // value. If the skill's limit changes, each cell has to be edited by hand.
  return {InternalPower(false),
          {Tex::Tl({"Fire Ball", "Cầu lửa", "Огненный шар"}),
           Tex::Tl({"Throws fireballs continuously and destroys everything in the selected area, collects up to 5 "
                    "fireballs.",
                    "Ném cầu lửa liên tục, phá hủy mọi thứ trong vùng đã chọn, tích tối đa 5 cầu lửa.",
                    "Непрерывно бросает огненные шары и уничтожает всё в выбранной зоне; копит до 5 шаров."}),
           LabelSkill2()},
          {Tex::Tl({"Madness", "Cuồng nộ", "Безумие"}),
           Tex::Tl({"The body of the dragon is strengthened power which make the dragon breathe out fire madly.",
                    "Cơ thể rồng được tăng sức mạnh, khiến rồng phun lửa điên cuồng.",
                    "Тело дракона наполняется силой, и он яростно извергает пламя."}),
           LabelSkill2()}};
}

std::vector<Entry> Hero4() {
  // The first skill takes its description from LaserBeamDescription but has its own name row,
  // because hero 6 uses a different English name for it.
  return {InternalPower(false),
          {Tex::Tl({"Laser Beam", "Tia laser", "Лазерный луч"}), LaserBeamDescription(), LabelSkill2()},
          {Tex::Tl({"Atom Bomb", "Bom nguyên tử", "Атомная бомба"}),
           Tex::Tl({"Make an explosion which equivalent to the power of an atomic bomb, the enemy is destroyed.",
                    "Tạo vụ nổ mạnh ngang bom nguyên tử, tiêu diệt kẻ địch.",
                    "Взрыв мощностью с атомную бомбу уничтожает врагов."}),
           LabelSkill2()}};
}

std::vector<Entry> Hero5() {
  // "Four guillotines" is fixed text in every language, like the fireball count of hero 3, and
  // must be kept in step with the skill by hand.
  return {
      InternalPower(false),
      {Tex::Tl({"Auto Robo", "Robot tự động", "Авторобот"}),
       Tex::Tl({"Use four guillotines at the same time to seek and attack the nearest enemies in the selected range.",
                "Dùng bốn máy chém cùng lúc để tìm và tấn công kẻ địch gần nhất trong vùng đã chọn.",
                "Четыре гильотины сразу находят и атакуют ближайших врагов в выбранной зоне."}),
       LabelSkill2()},
      {Tex::Tl({"Burning Energy", "Năng lượng rực cháy", "Пылающая энергия"}),
       Tex::Tl({"Super light in a straight line makes the enemy stun and lose blood.",
                "Siêu ánh sáng theo đường thẳng làm kẻ địch choáng và mất máu.",
                "Суперлуч по прямой оглушает врагов и отнимает у них здоровье."}),
       LabelSkill2()}};
}

std::vector<Entry> Hero6() {
  // Both skill names differ from hero 4's in the English cell only, so a Vietnamese or Russian
  // player sees identical names for the two heroes. The second description is separate because
  // this bomb also heals the artillery.
  return {
      InternalPower(false),
      {Tex::Tl({"Alien Lase", "Tia laser", "Лазерный луч"}), LaserBeamDescription(), LabelSkill2()},
      {Tex::Tl({"Storm Bomb", "Bom nguyên tử", "Атомная бомба"}),
       Tex::Tl({"Adding blood to all the artillery and make an explosion which equivalent to the power of an atomic "
                "bomb, the enemy is destroyed.",
                "Hồi máu cho toàn bộ pháo và tạo vụ nổ mạnh ngang bom nguyên tử, tiêu diệt kẻ địch.",
                "Лечит всю артиллерию и устраивает взрыв мощностью с атомную бомбу, уничтожая врагов."}),
       LabelSkill2()}};
}

}  // namespace

// Every call runs 54 lookups (six heroes, three entries, three texts) and allocates all the
// vectors again. Keep the result in a local variable when reading several entries. A reference
// into the returned temporary dangles once the full expression ends.
std::vector<std::vector<std::vector<std::string>>> Tex::lisInforSkillHero() {
  // The order gives the hero number: hero 4 is at index 3, so [3][1][0] is "Laser Beam" in
  // English. Inserting a hero in the middle would move all later ones to another number.
  return {Hero1(), Hero2(), Hero3(), Hero4(), Hero5(), Hero6()};
}

std::vector<std::string> Tex::lisPraisePerfect() {
  // Each entry is looked up separately, yet all come out in one language, since nothing during the
  // build writes to storage. Callers should take the length from the list rather than assume nine.
  return {Tl({"INCREDIBLE", "KHÓ TIN", "НЕВЕРОЯТНО"}),
          Tl({"WONDERFUL", "TUYỆT VỜI", "ЧУДЕСНО"}),
          Tl({"MARVELOUS", "KỲ DIỆU", "ВОСХИТИТЕЛЬНО"}),
          Tl({"FANTASTIC", "PHI THƯỜNG", "ФАНТАСТИКА"}),
          Tl({"EPIC", "HOÀNH TRÁNG", "ЭПИЧНО"}),
          Tl({"BRILLIANT", "XUẤT SẮC", "БЛЕСТЯЩЕ"}),
          Tl({"AMAZING", "KINH NGẠC", "ПОТРЯСАЮЩЕ"}),
          Tl({"PERFECT", "HOÀN HẢO", "ИДЕАЛЬНО"}),
          Tl({"YOU'RE A GENIUS", "BẠN LÀ THIÊN TÀI", "ВЫ ГЕНИЙ"})};
}

std::vector<std::string> Tex::lisPraiseNormal() {
  // The Vietnamese for "EXCELLENT" is the same as for "BRILLIANT" in lisPraisePerfect, so a praise
  // text cannot be used to tell which list it came from.
  return {Tl({"WELL DONE", "LÀM TỐT LẮM", "МОЛОДЕЦ"}), Tl({"GOOD", "TỐT", "ХОРОШО"}), Tl({"GREAT", "TUYỆT", "ОТЛИЧНО"}),
          Tl({"SMART", "THÔNG MINH", "УМНО"}), Tl({"EXCELLENT", "XUẤT SẮC", "ПРЕВОСХОДНО"})};
}

// Two texts appear twice, at indexes 0 and 4 and at 2 and 5. In an even draw by index each of
// those comes up 2 times in 6 and the other two 1 time in 6, so removing the repeats would change
// the odds. The Russian cells are empty, so Russian players read these in English.
std::vector<std::string> Tex::lisPraiseBad() {
  return {Tl({"PLEASE USE ITEMS", "HÃY DÙNG VẬT PHẨM", ""}),
          Tl({"USE “HELLFIRE” REASONABLY", "DÙNG “HỎA NGỤC” HỢP LÝ", ""}),
          Tl({"NOTE: UPGRATE THE FIELD GUNS", "LƯU Ý: NÂNG CẤP PHÁO", ""}),
          Tl({"DO NOT GIVE UP!", "ĐỪNG BỎ CUỘC!", ""}),
          Tl({"PLEASE USE ITEMS", "HÃY DÙNG VẬT PHẨM", ""}),
          Tl({"NOTE: UPGRATE THE FIELD GUNS", "LƯU Ý: NÂNG CẤP PHÁO", ""})};
}

// Several of these tips repeat the advice in lisPraiseBad, but as separate rows in sentence case
// and with Russian cells. Rewording one list does not touch the other.
std::vector<std::string> Tex::lisT() {
  // The curly and angled quotation marks are ordinary characters inside the literals and need no
  // escaping, unlike straight double quotes. They and the translations depend on this source being
  // read as UTF-8.
  return {
      Tl({"To achieve 5 stars at next map to be a big challenge.", "Đạt 5 sao ở bản đồ tiếp theo là một thử thách lớn.",
          "Получить 5 звёзд на следующей карте — серьёзное испытание."}),
      Tl({"The real difficulties is waiting for you ahead.", "Khó khăn thật sự đang chờ bạn phía trước.",
          "Настоящие трудности ещё впереди."}),
      Tl({"Upgrate the field guns as soon as possible.", "Hãy nâng cấp pháo càng sớm càng tốt.",
          "Улучшайте пушки как можно скорее."}),
      Tl({"Please use all the field guns.", "Hãy dùng tất cả các loại pháo.", "Используйте все виды пушек."}),
      Tl({"Use “hellfire” reasonably.", "Dùng “hỏa ngục” hợp lý.", "Используйте «Адский огонь» с умом."}),
      Tl({"Please observe the terrain carefully before playing.", "Hãy quan sát kỹ địa hình trước khi chơi.",
          "Внимательно изучите местность перед боем."}),
      Tl({"Note: Upgrate the field guns.", "Lưu ý: Nâng cấp pháo.", "Совет: улучшайте пушки."}),
      Tl({"Put the field guns into the most favorable position.", "Đặt pháo vào vị trí có lợi nhất.",
          "Ставьте пушки на самые выгодные позиции."}),
      Tl({"Do not give up!", "Đừng bỏ cuộc!", "Не сдавайтесь!"}),
      Tl({"“Get money” to get more the field guns.", "“Nhận tiền” để có thêm pháo.",
          "«Получите деньги», чтобы ставить больше пушек."}),
      Tl({"“Get coin” to get more items.", "“Nhận xu” để có thêm vật phẩm.",
          "«Получите монеты», чтобы взять больше предметов."}),
      Tl({"Select “Target type” to elevate tatics.", "Chọn “Kiểu mục tiêu” để nâng cao chiến thuật.",
          "Выбирайте «Тип цели», чтобы улучшить тактику."}),
      Tl({"Focus on the feature of the field guns.", "Chú ý đặc điểm của từng loại pháo.",
          "Учитывайте особенности каждой пушки."}),
      Tl({"Please use items.", "Hãy dùng vật phẩm.", "Используйте предметы."}),
      Tl({"Try to change strategy.", "Hãy thử đổi chiến thuật.", "Попробуйте сменить стратегию."}),
      Tl({"Do not forget time bombs in emergency situation.", "Đừng quên bom hẹn giờ khi nguy cấp.",
          "Не забывайте о бомбах с таймером в трудную минуту."}),
      Tl({"Do not forget helicopter in emergency situation.", "Đừng quên trực thăng khi nguy cấp.",
          "Не забывайте о вертолёте в трудную минуту."}),
      Tl({"To win is not easy.", "Chiến thắng không hề dễ.", "Победить непросто."}),
      Tl({"Requires a better strategy to win.", "Cần chiến thuật tốt hơn để chiến thắng.",
          "Для победы нужна стратегия получше."}),
  };
}

// The outer braces make a list of one string, so callers can treat it like the other lists and
// more lines can be added without changing the return type.
std::vector<std::string> Tex::listHackerTalk() { return {Tl({"Unavailable", "Không khả dụng", "Недоступно"})}; }
