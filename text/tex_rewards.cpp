// Texts of the reward, profile and ranking boards and the story lines. A "" cell shows the English
// one.
#include "text/tex.h"

// ---- Rewards: gifts, wheel, offers, VIP, quests, daily play and daily gift ----
std::string Tex::GIFT() { return Tl({"GIFT", "QUÀ", "ПОДАРОК"}); }
// Each cell breaks between the reward and its condition. Moving a break changes the widest line,
// and with it the font size TextInObj fits.
std::string Tex::ContentGift() {
  return Tl({"BIG REWARDS\nif you win 5 stars", "PHẦN THƯỞNG LỚN\nkhi thắng 5 sao", "БОЛЬШАЯ НАГРАДА\nза победу на 5 звёзд"});
}
std::string Tex::GiftWin() { return Tl({"The gift of victory", "Quà chiến thắng", "Подарок за победу"}); }
std::string Tex::CIRCLEWHELL() { return Tl({"LUCKY WHEEL", "VÒNG QUAY MAY MẮN", "КОЛЕСО УДАЧИ"}); }
std::string Tex::Spin() { return Tl({"Spin", "Quay", "Крутить"}); }
std::string Tex::Ticket() { return Tl({"Ticket", "Vé", "Билет"}); }
std::string Tex::Free() { return Tl({"Free", "Miễn phí", "Бесплатно"}); }
std::string Tex::VideoAddTicket() { return Tl({"Video", "Xem video", "Видео"}); }
std::string Tex::AddTicket() { return Tl({"Add Ticket", "Thêm vé", "Добавить билет"}); }
// The price is a fixed label, the same in all three languages through the empty cells. A new price
// has to be typed in here.
std::string Tex::MoneyAddTicket() { return Tl({"0.99$", "", ""}); }
// A string, not an amount to reckon with: code that takes the cost needs its own number, kept
// equal to this one.
std::string Tex::QuarnAddTicket() { return Tl({"500", "", ""}); }
std::string Tex::BEGINERPACK() { return Tl({"BEGINNER'S PACKAGE", "GÓI TÂN THỦ", "НАБОР НОВИЧКА"}); }
// No cell has a line break. Through SetTex this is one long line whose font shrinks to the
// reference width; SetTexWrapped breaks it at spaces instead, onto three lines at most by default.
std::string Tex::ContentGiftFirstInapp() {
  return Tl({"Note: you can only buy one starter pack, smart with your choice",
             "Lưu ý: bạn chỉ được mua một gói tân thủ, hãy chọn thật khéo",
             "Внимание: набор новичка можно купить лишь один, выбирайте с умом"});
}
// Goes before a remaining time, not a date: the Vietnamese cell means "ends after" and the Russian
// one "left".
std::string Tex::EndIn() { return Tl({"End In", "Kết thúc sau", "Осталось"}); }
std::string Tex::PREMIUM() { return Tl({"PREMIUM", "CAO CẤP", "ПРЕМИУМ"}); }
std::string Tex::GET() { return Tl({"GET", "NHẬN", "ПОЛУЧИТЬ"}); }
std::string Tex::NameBoardPremium() {
  return Tl({"BECOME A PREMIUM PLAYER", "TRỞ THÀNH NGƯỜI CHƠI CAO CẤP", "СТАНЬТЕ ПРЕМИУМ-ИГРОКОМ"});
}
// The factor 5 is written into the sentence. GIFTPREMIUM states a factor of its own, so check
// which of the two a change concerns.
std::string Tex::ContentPremium() {
  return Tl({"If you win, you will be award 5 times the reward.", "Khi thắng, bạn nhận gấp 5 lần phần thưởng.",
             "За победу вы получите в 5 раз больше награды."});
}
// The Russian abbreviation fits any number, where the full word would change its ending: 1 день, 2
// дня, 5 дней.
std::string Tex::days() { return Tl({"days", "ngày", "дн."}); }
std::string Tex::CongratulationsPremium() {
  return Tl({"Congratulations on unlocking\nthe vip package!", "Chúc mừng bạn đã mở khóa\ngói VIP!",
             "Поздравляем, вы открыли\nVIP-пакет!"});
}
// A dash opens an item and a line without one continues it, so each cell holds two items on three
// lines. Cutting 100% of the time means no wait at all: 60 minutes become 0, which the Russian
// cell says outright.
std::string Tex::ContentBtnVip() {
  return Tl({"- Reduce 100% time to\nupgrade cannon\n- Remove ADS forever",
             "- Giảm 100% thời gian\nnâng cấp pháo\n- Xóa quảng cáo vĩnh viễn",
             "- Улучшение пушек\nбез ожидания\n- Реклама отключена навсегда"});
}
// The doubling is spelled as a word in each language, so a search for a digit will not find it
// when the factor changes.
std::string Tex::GIFTPREMIUM() {
  return Tl({"You get the benefit of permanently removing ads and receiving double the rewards.",
             "Bạn được xóa quảng cáo vĩnh viễn và nhận gấp đôi phần thưởng.",
             "Реклама отключена навсегда, а награды удвоены."});
}
std::string Tex::GIFTPREMIUMTITLE() { return Tl({"Exclusive premium rewards", "Phần thưởng cao cấp độc quyền", "Эксклюзивные премиум-награды"}); }
std::string Tex::NameBoardGiftStar() {
  return Tl({"ACCUMULATE STARS TO RECEIVE REWARD", "TÍCH LŨY SAO ĐỂ NHẬN THƯỞNG", "СОБИРАЙТЕ ЗВЁЗДЫ РАДИ НАГРАДЫ"});
}
std::string Tex::NameBoardQuest() { return Tl({"QUEST", "NHIỆM VỤ", "ЗАДАНИЯ"}); }
std::string Tex::Go() { return Tl({"Go", "Đi", "Вперёд"}); }
std::string Tex::Receive() { return Tl({"Receive", "Nhận", "Получить"}); }
std::string Tex::Received() { return Tl({"Received", "Đã nhận", "Получено"}); }
std::string Tex::Win() { return Tl({"Win", "Thắng", "Победа"}); }
std::string Tex::Star() { return Tl({"Star", "Sao", "Звезда"}); }
std::string Tex::Map() { return Tl({"Map", "Bản đồ", "Карта"}); }
std::string Tex::NameQuest4() { return Tl({"Bonus Reward", "Thưởng thêm", "Бонусная награда"}); }
// Says "all" rather than a count, so the text still holds if the number of quests changes.
std::string Tex::ContentQuest4() { return Tl({"Finish All Quest", "Hoàn thành mọi nhiệm vụ", "Выполните все задания"}); }
std::string Tex::NameBoardDailyPlay() { return Tl({"WIN GIFT", "QUÀ CHIẾN THẮNG", "ПОДАРОК ЗА ПОБЕДУ"}); }
std::string Tex::NameDailyPlay() { return Tl({"DAILY PLAY", "CHƠI HẰNG NGÀY", "ЕЖЕДНЕВНАЯ ИГРА"}); }
std::string Tex::ContentBoardDailyPlay() { return Tl({"Reward for victory", "Thưởng cho chiến thắng", "Награда за победу"}); }
std::string Tex::NameWeekPlay() { return Tl({"WEEK PLAY", "CHƠI HẰNG TUẦN", "ЕЖЕНЕДЕЛЬНАЯ ИГРА"}); }
// The Vietnamese and Russian cells mean the week's progress; take that sense when adding a
// language.
std::string Tex::ProcessWeek() { return Tl({"Process Week", "Tiến độ tuần", "Прогресс недели"}); }
// Singular, to stand before a day's number as in "Day 3", while days() follows a count.
std::string Tex::Day() { return Tl({"Day", "Ngày", "День"}); }
std::string Tex::DailyGift() { return Tl({"DAILY GIFT", "QUÀ HẰNG NGÀY", "ЕЖЕДНЕВНЫЙ ПОДАРОК"}); }
std::string Tex::ReceiveBonus() { return Tl({"Receive Bonus", "Nhận thưởng thêm", "Получить бонус"}); }
std::string Tex::StarGift() { return Tl({"STARS", "SAO", "ЗВЁЗДЫ"}); }
std::string Tex::BonusOffer() { return Tl({"BONUS", "THƯỞNG", "БОНУС"}); }
// Sign, amount and noun are one string. The Russian ending agrees with 20; an amount such as 21
// would need билет instead of билетов.
std::string Tex::Tickets() { return Tl({"+20 Tickets", "+20 vé", "+20 билетов"}); }
// Each asterisk opens a line of its own. The 30 days are part of the wording and must match the
// length of the gift calendar.
std::string Tex::ContentDailyGift() {
  return Tl({"*Log in every day to receive rich rewards!\n*Log in for 30 days to also claim the big gifts.",
             "*Đăng nhập mỗi ngày để nhận thưởng hậu hĩnh!\n*Đăng nhập đủ 30 ngày để nhận thêm quà lớn.",
             "*Заходите каждый день за щедрыми наградами!\n*Заходите 30 дней и заберите большие подарки."});
}

// ---- Profile, backup and cloud ----
std::string Tex::PROFILE() { return Tl({"PROFILE", "HỒ SƠ", "ПРОФИЛЬ"}); }
std::string Tex::PlayerName() { return Tl({"PlayerName", "Tên người chơi", "Имя игрока"}); }
std::string Tex::Maps() { return Tl({"Maps", "Bản đồ", "Карты"}); }
std::string Tex::Heros() { return Tl({"Heroes", "Anh hùng", "Герои"}); }
// Vietnamese does not mark the plural with an ending, so its cell has no final s.
std::string Tex::Quarns() { return Tl({"Quarns", "Quarn", "Кварны"}); }
std::string Tex::Exps() { return Tl({"Exps", "Kinh nghiệm", "Опыт"}); }
std::string Tex::CLOUD() { return Tl({"CLOUD", "ĐÁM MÂY", "ОБЛАКО"}); }
// The Vietnamese cell ends with a colon and the others do not, so a colon added by the caller
// would appear twice there. The account name is meant to follow.
std::string Tex::Connectedas() { return Tl({"Connected as", "Đã kết nối:", "Вы вошли как"}); }
std::string Tex::LastBackup() { return Tl({"Last backup", "Lần sao lưu cuối", "Последняя копия"}); }
// Backup, BackUp and BACKUP are three entries told apart only by letter case, so a slip between
// them compiles. In Russian they differ in words too: this one is the verb "save", the other two
// are the noun "backup copy".
std::string Tex::BackUp() { return Tl({"Back Up", "Sao lưu", "Сохранить"}); }
std::string Tex::BACKUP() { return Tl({"BACK UP", "SAO LƯU", "РЕЗЕРВНАЯ КОПИЯ"}); }
std::string Tex::Restore() { return Tl({"Restore", "Khôi phục", "Восстановить"}); }
// The Russian cell says only "confirmation", so there the player learns what is being confirmed
// from ContentBackUpConfirm.
std::string Tex::BACKUPCONFIRM() { return Tl({"BACKUP CONFIRM", "XÁC NHẬN SAO LƯU", "ПОДТВЕРЖДЕНИЕ"}); }
std::string Tex::ContentBackUpConfirm() {
  return Tl({"Your current data\nwill be saved", "Dữ liệu hiện tại\nsẽ được lưu lại", "Текущие данные\nбудут сохранены"});
}
std::string Tex::StatusBackUp() { return Tl({"Back Up Status", "Trạng thái sao lưu", "Статус копирования"}); }
std::string Tex::StatusRestore() { return Tl({"Restore Status", "Trạng thái khôi phục", "Статус восстановления"}); }
std::string Tex::Success() { return Tl({"Success", "Thành công", "Успешно"}); }
// The Vietnamese and Russian cells mean failure and error. This is the counterpart of Success as
// an outcome, not the opposite of True, whose cells mean "correct".
std::string Tex::False() { return Tl({"False", "Thất bại", "Ошибка"}); }
std::string Tex::True() { return Tl({"True", "Đúng", "Верно"}); }
std::string Tex::LoginFalse() { return Tl({"Login False", "Đăng nhập thất bại", "Ошибка входа"}); }
std::string Tex::YouConnectInternet() {
  return Tl({"You need a network connection", "Bạn cần kết nối mạng", "Нужно подключение к сети"});
}
// Worded in the first person in each language, as the player's own answer, so it belongs on
// something the player picks and not in a message from the game.
std::string Tex::IHAVEPLAYBEFORE() {
  return Tl({"I SAVED THE DATA BEFORE", "TÔI ĐÃ LƯU DỮ LIỆU TRƯỚC ĐÓ", "У МЕНЯ ЕСТЬ СОХРАНЕНИЕ"});
}
std::string Tex::ACHIEVEMENTS() { return Tl({"ACHIEVEMENTS", "THÀNH TÍCH", "ДОСТИЖЕНИЯ"}); }

// ---- Rankings ----
std::string Tex::RANKDAILY() { return Tl({"DAILY RANK", "XẾP HẠNG NGÀY", "РЕЙТИНГ ДНЯ"}); }
std::string Tex::RankDaily() { return Tl({"Daily Rank", "Xếp hạng ngày", "Рейтинг дня"}); }
std::string Tex::RankAll() { return Tl({"World Top 100", "Top 100 thế giới", "Топ-100 мира"}); }
std::string Tex::RankFollow() { return Tl({"Follow", "Theo dõi", "Подписки"}); }
// The Vietnamese and Russian cells mean wealthy people, which is the sense to translate from.
std::string Tex::Rick() { return Tl({"Rick", "Đại gia", "Богачи"}); }
// The other two cells are those of RankFollow in capitals, so the meaning is following players.
std::string Tex::FLOW() { return Tl({"FLOW", "THEO DÕI", "ПОДПИСКИ"}); }
// STT is the usual Vietnamese short form for a running number, which is why the name equals the
// second cell.
std::string Tex::STT() { return Tl({"POS", "STT", "МЕСТО"}); }
std::string Tex::NAME() { return Tl({"NAME", "TÊN", "ИМЯ"}); }
// Shows the same words as MAP(), so a column under this heading reads as a map, not as points.
std::string Tex::SCORE() { return Tl({"MAP", "BẢN ĐỒ", "КАРТА"}); }
std::string Tex::YourPos() { return Tl({"Your Pos", "Hạng của bạn", "Ваше место"}); }
std::string Tex::YourName() { return Tl({"Your Name", "Tên của bạn", "Ваше имя"}); }
std::string Tex::Search() { return Tl({"Search", "Tìm kiếm", "Поиск"}); }
std::string Tex::PosToDay() { return Tl({"Pos ToDay", "Hạng hôm nay", "Место сегодня"}); }
std::string Tex::PosAll() { return Tl({"Pos Word", "Hạng thế giới", "Место в мире"}); }
std::string Tex::PosFriend() {
  return Tl({"Pos Friend", "Hạng bạn bè", "Место среди друзей"});
}
// A pair with LogOutFB; neither looks at the login state, so the caller picks the one that fits.
std::string Tex::LogInFB() { return Tl({"Log In FaceBook", "Đăng nhập Facebook", "Войти через Facebook"}); }
std::string Tex::LogOutFB() { return Tl({"Log Out FaceBook", "Đăng xuất Facebook", "Выйти из Facebook"}); }
std::string Tex::RankNoPlayers() {
  return Tl({"No players to show yet", "Chưa có người chơi nào", "Пока нет игроков"});
}

// ---- Story texts ----
std::string Tex::HeroTalk1() {
  return Tl({"Hello commander! I'm Scarlett IT. I'm here to support for combat.",
             "Chào chỉ huy! Tôi là Scarlett IT. Tôi đến để hỗ trợ chiến đấu.",
             "Здравствуйте, командир! Я Скарлетт IT. Я здесь, чтобы помочь в бою."});
}
// Still speaks to the commander, politely: the Russian uses the formal "you". Keep the tone the
// same as in HeroTalk1.
std::string Tex::HeroTalk2() {
  return Tl({"The radar system shows  a lot of enemies forward and I need your help.",
             "Radar cho thấy rất nhiều kẻ địch phía trước, tôi cần anh giúp.",
             "Радар показывает впереди много врагов, мне нужна ваша помощь."});
}
// Speaks to the enemy, not the commander: Vietnamese and Russian switch to a blunt "you". It
// answers the threat in EnemyTalk1, so it makes sense only after that line.
std::string Tex::HeroTalk3() {
  return Tl({"Destroy all? Nonsense! You will regret it.", "Tiêu diệt tất cả ư? Vớ vẩn! Ngươi sẽ phải hối hận.",
             "Уничтожить всех? Чушь! Ты об этом пожалеешь."});
}
std::string Tex::EnemyTalk1() {
  // Neighbouring literals join into one cell and only a comma ends it. The space closing a piece
  // is needed, since "begin " and "the first" would otherwise run together, and a lost comma
  // between cells would merge two languages.
  return Tl({"Ahahahaa.a.a.... , I want to destroy humanity by hundreds of nuclear explosions. Our corps will begin "
             "the first attack campaign right now!!!",
             "Ha ha ha haa.a.a.... , ta sẽ hủy diệt loài người bằng hàng trăm vụ nổ hạt nhân. Quân đoàn của ta sẽ mở "
             "chiến dịch tấn công đầu tiên ngay bây giờ!!!",
             "Ха-ха-ха-а.а.а.... , я уничтожу человечество сотнями ядерных взрывов. Наш корпус начинает первую атаку "
             "прямо сейчас!!!"});
}
std::string Tex::SkipTalk() { return Tl({"Skip", "Bỏ qua", "Пропустить"}); }
std::string Tex::GirlTalk1() {
  return Tl({"Welcome back! You do remember us.\nTHAT IS GREAT.", "Chào mừng trở lại! Bạn vẫn nhớ chúng tôi.\nTHẬT TUYỆT.",
             "С возвращением! Вы нас помните.\nЭТО ЗДОРОВО."});
}
// Over 200 characters with no line break, so the place that shows it has to wrap it. With
// SetTexWrapped the default of three lines leaves long lines and a small font; a larger maxLines
// gives it more room.
std::string Tex::GirlTalk2() {
  return Tl({"When the last war ended, the dark forces were repelled. However, a part of them escaped and planned to "
             "reinforce their forces to attack our world. They determined to avenge their defeat using so many new types "
             "of weapon.",
             "Khi cuộc chiến trước kết thúc, thế lực bóng tối đã bị đẩy lùi. Nhưng một phần trong số chúng đã trốn thoát "
             "và lên kế hoạch tăng cường lực lượng để tấn công thế giới của chúng ta. Chúng quyết tâm báo thù bằng rất "
             "nhiều loại vũ khí mới.",
             "Когда закончилась прошлая война, силы тьмы были отброшены. Но часть из них сбежала и решила собрать новые "
             "силы, чтобы напасть на наш мир. Они намерены отомстить за поражение с помощью множества новых видов "
             "оружия."});
}
// Opens with "luckily" as a reply to the threat told in GirlTalk2, so the two must be shown in
// that order.
std::string Tex::GirlTalk3() {
  return Tl({"Luckily, superheroes support us.", "May mắn thay, các siêu anh hùng đang giúp chúng ta.",
             "К счастью, нам помогают супергерои."});
}
