-- wrk script: POSTs the pre-signed bodies of a file (one per line) to one
-- path, each thread taking its own share of the lines, and counts replies
-- that are not a success envelope.
--   wrk -t THREADS ... -s bodies.lua URL -- BODY_FILE PATH THREADS
local threads = {}

function setup(thread)
  thread:set("id", #threads)
  table.insert(threads, thread)
end

function init(args)
  bodies = {}
  for line in io.lines(args[1]) do
    bodies[#bodies + 1] = line
  end
  path = args[2]
  stride = tonumber(args[3])
  counter = id
  bad = 0
  headers = { ["Content-Type"] = "application/json;charset=UTF-8" }
end

function request()
  counter = counter + stride
  return wrk.format("POST", path, headers, bodies[(counter % #bodies) + 1])
end

function response(status, hdrs, body)
  if status ~= 200 or not string.find(body, '"status":true', 1, true) then
    bad = bad + 1
  end
end

function done(summary, latency, requests)
  local failed = 0
  for _, thread in ipairs(threads) do
    failed = failed + thread:get("bad")
  end
  io.write(string.format("FLOE requests=%d failed=%d rps=%.1f p50=%.3f p99=%.3f\n",
    summary.requests, failed, summary.requests / (summary.duration / 1e6),
    latency:percentile(50) / 1000, latency:percentile(99) / 1000))
end
