// Texts of the pre-battle boards, the battle screen, cannons, map kinds and items. A "" cell shows
// the English one.
#include "text/tex.h"

// ---- Pre-battle board, shop and hero board ----
std::string Tex::NameBoardCannon() { return Tl({"SELECT CANNON", "CHỌN PHÁO", "ВЫБОР ПУШЕК"}); }
// Title of the item board, the counterpart of the cannon title above; both are fixed capitals
// because nothing here converts case.
std::string Tex::NameBoardItem() { return Tl({"SELECT ITEM", "CHỌN VẬT PHẨM", "ВЫБОР ПРЕДМЕТОВ"}); }
// Shown as "QUARNS" in every language: the other cells are empty, so Pick falls back to cell 0.
std::string Tex::QUARNS() { return Tl({"QUARNS", "", ""}); }
std::string Tex::ITEMS() { return Tl({"ITEMS", "VẬT PHẨM", "ПРЕДМЕТЫ"}); }
// The Russian cell is the abbreviation for "pieces", so this text reads as a unit beside a count
// there. ITEMS is the heading; the two are not interchangeable even though their English differs
// only in case.
std::string Tex::ItemNormal() { return Tl({"Items", "Vật phẩm", "шт."}); }
std::string Tex::EXP() { return Tl({"EXP", "", ""}); }
std::string Tex::Up() { return Tl({"Up", "Nâng", "Улучшить"}); }
// The Russian cell is a noun ("upgrade"), while Up holds the verb ("to upgrade"). Swapping one
// text for the other goes unnoticed in English but reads wrongly in Russian.
std::string Tex::UpGrate() { return Tl({"UpGrate", "Nâng cấp", "Улучшение"}); }
std::string Tex::LevelMax() { return Tl({"Max", "Tối đa", "Макс."}); }
std::string Tex::Unlock() { return Tl({"Unlock", "Mở khóa", "Открыть"}); }
std::string Tex::Buy() { return Tl({"BUY", "MUA", "КУПИТЬ"}); }
// Marks something already owned, as the Vietnamese and Russian cells show; it is a state, not an
// action like Buy.
std::string Tex::Own() { return Tl({"Own", "Đã có", "Есть"}); }
std::string Tex::Damage() { return Tl({"Damage", "Sát thương", "Урон"}); }
// The translations mean firing range, so this is a distance label and not the name of a unit.
std::string Tex::Ranger() { return Tl({"Ranger", "Tầm bắn", "Дальность"}); }
// {0} is the battle's item limit, filled in by the caller; the colour tag is drawn as markup.
std::string Tex::NoteLimitItems() {
  // Tl returns {0} untouched, so every cell must keep it, along with the closing colour tag. With
  // a limit of 3 the English line ends "up to 3 items." A cell that lost {0} would hide the limit
  // in that language only.
  return Tl({"Note: You can bring up to<color=#24ff00> {0} </color>items.",
             "Lưu ý: Bạn có thể mang tối đa<color=#24ff00> {0} </color>vật phẩm.",
             "Можно взять не больше<color=#24ff00> {0} </color>предметов."});
}
std::string Tex::SpeedGun() { return Tl({"Speed Gun", "Tốc độ bắn", "Скорострельность"}); }
std::string Tex::SpeedMove() { return Tl({"Speed Move", "Tốc độ di chuyển", "Скорость"}); }
// Vietnamese uses the same word here and in Heart, but Russian has "health" here and "lives"
// there. Choose between the two by meaning, not by how they look in one language.
std::string Tex::Hp() { return Tl({"Hp", "Máu", "Здоровье"}); }
std::string Tex::Level() { return Tl({"Level", "Cấp", "Уровень"}); }
// The translations mean reload time, the wait between loads, and not the loading of a screen.
std::string Tex::TimeLoad() { return Tl({"Time Load", "Thời gian nạp", "Перезарядка"}); }
std::string Tex::Attack() { return Tl({"Attack", "Tấn công", "Атака"}); }
std::string Tex::NAMEBOARDICON() { return Tl({"CHOOSE AVATAR", "CHỌN ẢNH ĐẠI DIỆN", "ВЫБОР АВАТАРА"}); }

// ---- Battle screen and end of battle ----
std::string Tex::WAVE() { return Tl({"WAVE", "ĐỢT", "ВОЛНА"}); }
// The Russian adjective is feminine to agree with the word for wave, so this text only fits next
// to WAVE.
std::string Tex::LAST() { return Tl({"LAST", "CUỐI", "ПОСЛЕДНЯЯ"}); }
// A separate row from WAVE because the two differ in capitals, and the caller gets the cell
// exactly as written. A change of wording has to be made in both.
std::string Tex::Wave() { return Tl({"Wave", "Đợt", "Волна"}); }
std::string Tex::NextWave() { return Tl({"Next Wave", "Đợt tiếp theo", "Следующая волна"}); }
std::string Tex::AutoSave() { return Tl({"Auto Save", "Tự động lưu", "Автосохранение"}); }
// Despite the member name, all three cells speak of loading a wave, not a whole game.
std::string Tex::LOADGAME() { return Tl({"LOAD WAVE", "TẢI LẠI ĐỢT", "ЗАГРУЗИТЬ ВОЛНУ"}); }
std::string Tex::Heart() { return Tl({"Heart", "Máu", "Жизни"}); }
// Russian players see the English text here, as the third cell is empty.
std::string Tex::TapToCallEnemy() { return Tl({"Tap To Enemy Appear", "Chạm để gọi quân địch", ""}); }
std::string Tex::BuyItem() { return Tl({"BUY ITEM", "MUA VẬT PHẨM", "КУПИТЬ ПРЕДМЕТ"}); }
// The Russian cell is the same abbreviation for "maximum" that LevelMax uses, in capitals.
std::string Tex::Full() { return Tl({"FULL", "ĐẦY", "МАКС."}); }
std::string Tex::Encyclopedia() { return Tl({"Encyclopedia", "Bách khoa", "Энциклопедия"}); }
// The word "Quarn" stays untranslated in all three cells, in line with QUARNS; keep it the same in
// both places.
std::string Tex::GetQuarn() { return Tl({"Get Quarn", "Nhận Quarn", "Получить Quarn"}); }
std::string Tex::GetItem() { return Tl({"Get Item", "Nhận vật phẩm", "Получить предмет"}); }
std::string Tex::Tips() { return Tl({"Tips", "Mẹo", "Советы"}); }
std::string Tex::DEFEAT() { return Tl({"DEFEAT", "THẤT BẠI", "ПОРАЖЕНИЕ"}); }
std::string Tex::VICTORY() { return Tl({"VICTORY", "CHIẾN THẮNG", "ПОБЕДА"}); }
std::string Tex::PlayAgain() { return Tl({"RETRY", "CHƠI LẠI", "ЕЩЁ РАЗ"}); }
std::string Tex::BackToMap() { return Tl({"Back To Map", "Về bản đồ", "К карте"}); }
std::string Tex::Continue() { return Tl({"CONTINUE", "TIẾP TỤC", "ПРОДОЛЖИТЬ"}); }
std::string Tex::RewarShow() { return Tl({"Reward", "Phần thưởng", "Награда"}); }
std::string Tex::TapToContinue() { return Tl({"Tab To Continue", "Chạm để tiếp tục", "Нажмите, чтобы продолжить"}); }

// ---- Cannon panel in battle and target modes ----
std::string Tex::Move() { return Tl({"Move", "Di chuyển", "Переместить"}); }
std::string Tex::Sell() { return Tl({"Sell", "Bán", "Продать"}); }
std::string Tex::ChangPostion() { return Tl({"Change Position", "Đổi vị trí", "Сменить позицию"}); }
// All three cells speak of full health, so the text promises a complete refill and not a partial
// one.
std::string Tex::FixHeart() { return Tl({"Full Blood", "Hồi đầy máu", "Полное здоровье"}); }
std::string Tex::UpLevel() { return Tl({"Level Up", "Lên cấp", "Повысить уровень"}); }
std::string Tex::UpNow() { return Tl({"Up Now", "Nâng ngay", "Улучшить сейчас"}); }
// The Russian cell already contains a percent sign and the other two do not, which matters to code
// that puts a number beside it.
std::string Tex::PercentUp() { return Tl({"Percent Up", "Tỉ lệ tăng", "Прирост, %"}); }
std::string Tex::XDamage() { return Tl({"XDamage", "Nhân sát thương", ""}); }
std::string Tex::DamageUp() { return Tl({"DamageUp", "Tăng sát thương", "Больше урона"}); }
std::string Tex::RangerUp() { return Tl({"RangerUp", "Tăng tầm bắn", "Больше дальности"}); }
// Russian falls back to English here, unlike DamageUp and RangerUp, so the three labels can appear
// in mixed languages side by side.
std::string Tex::SpeedUp() { return Tl({"SpeedUp", "Tăng tốc", ""}); }
std::string Tex::HellFire() { return Tl({"HellFire", "Hỏa ngục", "Адский огонь"}); }
// Describes a bombardment under way, in contrast to HellFire, which names the ability itself.
std::string Tex::HellFiring() { return Tl({"HellFiring", "Đang oanh tạc", "Идёт обстрел"}); }
// Vietnamese falls back to "Laser", which is also the word its other texts use.
std::string Tex::Laze() { return Tl({"Laser", "", "Лазер"}); }
std::string Tex::X2() { return Tl({"X2", "", ""}); }
std::string Tex::Burn() { return Tl({"Burn", "Thiêu đốt", "Поджог"}); }
std::string Tex::ExplosiveSpread() { return Tl({"H-S", "", ""}); }
std::string Tex::Ex() { return Tl({"E-X", "", ""}); }
// The five target texts are plain labels. Which enemy is picked is decided by the code that shows
// them, so a new mode needs its own row here as well as its own rule there.
std::string Tex::TargetNeargest() { return Tl({"Nearest Target", "Mục tiêu gần nhất", "Ближайшая цель"}); }
std::string Tex::TargetFarthest() { return Tl({"Farthest Target", "Mục tiêu xa nhất", "Дальняя цель"}); }
// Nearness is measured to the exit here, not to the shooter as in TargetNeargest; the Russian cell
// says "closer to the exit".
std::string Tex::TargetNearExitMost() { return Tl({"Nearest Exit Target", "Gần lối ra nhất", "Ближе к выходу"}); }
std::string Tex::TargetWeakest() { return Tl({"Weakest Target", "Mục tiêu yếu nhất", "Слабейшая цель"}); }
std::string Tex::TargetStrongest() { return Tl({"Strongest Target", "Mục tiêu mạnh nhất", "Сильнейшая цель"}); }

// ---- Cannon names (kinds 1 to 10) and descriptions ----
std::string Tex::NameCannonMachineGun() { return Tl({"MACHINE GUN", "SÚNG MÁY", "ПУЛЕМЁТ"}); }
std::string Tex::NameCannonSlow() { return Tl({"SLOW", "LÀM CHẬM", "ЗАМЕДЛЕНИЕ"}); }
std::string Tex::NameCannonLaze() { return Tl({"LASER", "", "ЛАЗЕР"}); }
std::string Tex::NameCannonRocket() { return Tl({"ROCKET", "TÊN LỬA", "РАКЕТА"}); }
// Its description is InforCannonBurnFire, spelled differently after the prefix. The same happens
// with the lightning, slow bomb and support pairs, so searching for a shared name ending misses
// them.
std::string Tex::NameCannonBurnBire() { return Tl({"BURN FIRE", "PHUN LỬA", "ОГНЕМЁТ"}); }
std::string Tex::NameCannonLinghting() { return Tl({"LINGHTNING", "SẤM SÉT", "МОЛНИЯ"}); }
std::string Tex::NameCannonSlowBomb() { return Tl({"SLOW BOMB", "BOM LÀM CHẬM", "ЗАМЕДЛЯЮЩАЯ БОМБА"}); }
std::string Tex::NameCannonSupportHeart() { return Tl({"SUPPORT", "HỖ TRỢ", "ПОДДЕРЖКА"}); }
std::string Tex::NameCannonMultileLaze() { return Tl({"MULTI LAZER", "ĐA LASER", "МУЛЬТИЛАЗЕР"}); }
// Vietnamese shows the English cell, while Russian has a name of its own.
std::string Tex::NameCannonMachineLighning() { return Tl({"S_LINGHT", "", "С-МОЛНИЯ"}); }
// The descriptions run in the order of the names above but cover the first eight kinds; the
// multi-laser and the kind after it have none in this block. Code that looks texts up by kind must
// handle 9 and 10 separately.
std::string Tex::InforCannonMachineGun() { return Tl({"Sniper rifles", "Súng bắn tỉa", "Снайперская винтовка"}); }
std::string Tex::InforCannonSlow() { return Tl({"Snow gun", "Súng băng", "Снежная пушка"}); }
std::string Tex::InforCannonLaze() { return Tl({"Laser gun", "Súng laser", "Лазерная пушка"}); }
std::string Tex::InforCannonRocket() { return Tl({"Roket gun", "Súng tên lửa", "Ракетная установка"}); }
std::string Tex::InforCannonBurnFire() { return Tl({"Flamethrower", "Súng phun lửa", "Огнемёт"}); }
std::string Tex::InforCannonLighting() { return Tl({"Lightning gun", "Súng sấm sét", "Молниевая пушка"}); }
std::string Tex::InforCannonSlowBombs() { return Tl({"Slow bombs", "Bom làm chậm", "Замедляющие бомбы"}); }
std::string Tex::InforCannonSupport() {
  // The Russian cell says it heals allies, which is also the sense of the English "increase
  // blood".
  return Tl({"Increase blood for allies", "Hồi máu cho đồng minh", "Лечит союзников"});
}

// ---- Map kinds ----
std::string Tex::NameMapNormal() { return Tl({"Normal Map", "Bản đồ thường", ""}); }
// Every row in this block leaves the Russian cell empty, so Russian players see the map kinds in
// English. Filling a third cell is enough to change that; no other code needs touching.
std::string Tex::NameMapMaxStarGetQuarn() { return Tl({"Normal Max Star Get Quarn", "Đủ sao nhận Quarn", ""}); }
std::string Tex::NameMapNewCannon() { return Tl({"New Cannon", "Pháo mới", ""}); }
std::string Tex::NameMapNewHerro() { return Tl({"New Herro", "Anh hùng mới", ""}); }
std::string Tex::NameMapNewItem() { return Tl({"New Cannon", "Pháo mới", ""}); }
// The three rows starting here name endless maps: one with a single wave, then one without saving
// and one with it. The Vietnamese cells state the difference most plainly.
std::string Tex::NameMapElessOneWave() { return Tl({"Enless OneWave", "Vô tận một đợt", ""}); }
std::string Tex::NameMapElessWaveNotSave() { return Tl({"Enless WaveNotSave", "Vô tận không lưu", ""}); }
std::string Tex::NameMapElessWaveSave() { return Tl({"Enless WaveSave", "Vô tận có lưu", ""}); }
std::string Tex::NameMapKingMonsterControl() { return Tl({"King MonsterControl", "Vua quái vật", ""}); }
std::string Tex::NameMapEachWaveOneHerroMonster() {
  return Tl({"EachWaveOneHerroMonster", "Mỗi đợt một quái anh hùng", ""});
}

// ---- Item names and descriptions: the name rows have no Russian cell ----
std::string Tex::NameItem1() { return Tl({"LDC-055", "Landmine Consortium"}); }
// With two cells, language index 2 lies outside the row and Pick returns cell 0, just as it would
// for an empty third cell. Russian players therefore read "UXO-W". GetNameItem reaches these
// members by number, so a new name needs a case there too.
std::string Tex::NameItem2() { return Tl({"UXO-W", "Unexploded Ordnance"}); }
std::string Tex::NameItem3() { return Tl({"ICE-AGE", "Ice-Age"}); }
std::string Tex::NameItem4() { return Tl({"BF1", "Stelth Bomber Futer"}); }
std::string Tex::NameItem5() { return Tl({"HELLFIRE AREA", "Hellfire Area"}); }
std::string Tex::NameItem6() { return Tl({"SUPERGUN-F", "Supergun Future"}); }
std::string Tex::NameItem7() { return Tl({"WHELL-R", "Wheel Reaper"}); }
std::string Tex::NameItem8() { return Tl({"AB-STORM", "A-Bomb Storm"}); }
std::string Tex::NameItem9() { return Tl({"Item9", "Item"}); }
std::string Tex::NameItem10() { return Tl({"Item1", "Item1"}); }
std::string Tex::NameItem11() { return Tl({"Item1", "Item1"}); }
std::string Tex::NameItem12() { return Tl({"Item1", "Item1"}); }
std::string Tex::NameItem13() { return Tl({"Item1", "Item1"}); }
std::string Tex::NameItem14() { return Tl({"Item1", "Item1"}); }
std::string Tex::InforItem1() { return Tl({"", "", ""}); }
std::string Tex::InforItem2() { return Tl({"", "", ""}); }
std::string Tex::InforItem3() { return Tl({"", "", ""}); }
std::string Tex::InforItem4() { return Tl({"", "", ""}); }
std::string Tex::InforItem5() { return Tl({"", "", ""}); }
std::string Tex::InforItem6() { return Tl({"", "", ""}); }
std::string Tex::InforItem7() { return Tl({"", "", ""}); }
std::string Tex::InforItem8() { return Tl({"", "", ""}); }
std::string Tex::InforItem9() { return Tl({"", "", ""}); }
std::string Tex::InforItem10() { return Tl({"", "", ""}); }
std::string Tex::InforItem11() { return Tl({"", "", ""}); }
std::string Tex::InforItem12() { return Tl({"", "", ""}); }
std::string Tex::InforItem13() { return Tl({"", "", ""}); }
std::string Tex::InforItem14() { return Tl({"", "", ""}); }
// Descriptions go up to 15 while GetNameItem stops at 14, so a loop that pairs names with
// descriptions by number gets an empty name for the last one.
std::string Tex::InforItem15() { return Tl({"", "", ""}); }
