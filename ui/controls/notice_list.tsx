import type { NoticeCode } from "../bridge/results";
import { useNoticesByCode } from "../draft/evaluation";
import { Callout } from "./layout";

export function NoticeList({ codes }: { codes: NoticeCode[] }) {
  const notices = useNoticesByCode(...codes);
  if (notices.length === 0) return null;
  return (
    <div role="status" className="flex flex-col gap-2">
      {notices.map((notice) => (
        <Callout tone="amber">{notice.detail}</Callout>
      ))}
    </div>
  );
}
